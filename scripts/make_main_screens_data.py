# Writes the scene data of the Miners tab, the Crypto tab and the boost displays
# (assets/scene1/miners*.json, crypto*.json, boost*.json): one row template for all 42 miner
# rows, named objects that the screens bind by name. Run: python3 scripts/make_main_screens_data.py
import json, os
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "scene1")

import scene_parts
from scene_parts import obj, at, stretch, image

def text(t, size=36, color=None, align="MiddleCenter", bold=False, **kw):
    return scene_parts.text(t, size, color, align, bold, **kw)

TYPES = {}
def button(target, method):
    # The handler's component type is the one the target object carries.
    kind = TYPES.get(target.split("/")[-1], "")
    return {"type": "Button", "onClick": {"target": target, "method": kind + "." + method}}

def label(name, t, rect, size=36, color=None, align="MiddleCenter", bold=False, active=True, **kw):
    return scene_parts.label(name, t, rect, size, color, align, bold, active, **kw)

def buy_button(name, rect, caption, bind=None):
    # The press target with the active and inactive looks side by side.
    def look(prefix, bg_color, text_color):
        return [
            obj(prefix + "background", stretch(), [image("button", bg_color, False)]),
            obj(prefix + "main_holder", stretch(), children=[
                label(prefix + "buyAmount", caption, at([0.5, 1], [0, -10], [280, 50]), 34, text_color, bold=True),
                obj(prefix + "holder1", at([0.5, 0], [0, 8], [280, 96]), children=[
                    label(prefix + "price1", "$0", at([0.5, 1], [0, 0], [280, 52]), 40, text_color, bold=True),
                    label(prefix + "priceName", "", at([0.5, 0], [0, 4], [280, 40]), 28, text_color),
                ]),
                obj(prefix + "holder2", at([0.5, 0], [0, 14], [280, 70]), children=[
                    label(prefix + "price2", "$0", stretch(), 42, text_color, bold=True),
                ]),
            ]),
        ]
    comps = [image("white", "#00000000", True), {"type": "Button"}]
    if bind: comps[1] = bind
    comps.append({"type": "BuyButton"})
    return obj(name, rect, comps,
               look("inactive_", "#5A5F6EFF", "#B4B8C4FF") + look("", "#3CC84BFF", "#FFFFFFFF"))

TYPES.update({"MinersScreen": "GeneratorsPopUpUIManager", "OfflineInfoPopup": "OfflineIncomeInfoPopup",
              "CryptoScreen": "TapUpgradeUIManager", "NewCoinUnlockOverlay": "NewCoinUnlockOverlay",
              "TapValuePopup": "TapValuePopup", "TapSpeedPopup": "TapSpeedPopup"})
# ------------------------------------------------------------------ miners screen
def row_template():
    dots = [obj(f"dot{i}", at([0, 0.5], [18 + i * 25, 0], [20, 20]), [image("circle", "#FFFFFFFF", False), {"type": "OfflineLevelDot"}]) for i in range(10)]
    charge = [obj(f"charge{i}", at([0, 0.5], [18 + i * 25, 0], [30, 30]), [image("star", "#FFE14DFF", False)], active=False) for i in range(10)]
    holder = obj("objectHolder", stretch(), children=[
        obj("backgroundImage", stretch(), [image("panel", "#2B3350FF", False)]),
        obj("activeHolder", stretch(), children=[
            obj("icon", at([0, 1], [20, -20], [150, 150], pivot=[0, 1]), [image("miner", None, False)], children=[
                obj("unlockMask", stretch(), [image("miner", "#FFFFFF00", False)]),
            ]),
            label("genName", "MINER", at([0, 1], [190, -14], [480, 50], pivot=[0, 1]), 32, "#FFFFFFFF", "MiddleLeft", True, wrap=False),
            obj("infoHolder", stretch(190, 330, 66, 0), children=[
                obj("productuionHolder1", at([0, 1], [0, 0], [470, 90], pivot=[0, 1]), children=[
                    label("productionText1", "0", at([0, 1], [50, 0], [420, 50], pivot=[0, 1]), 40, "#FFE14DFF", "MiddleLeft", True),
                    label("productionName", "/ s", at([0, 1], [50, -48], [420, 36], pivot=[0, 1]), 26, "#FFE14DFF", "MiddleLeft"),
                ]),
                obj("productuionHolder2", at([0, 1], [0, 0], [470, 60], pivot=[0, 1]), children=[
                    label("productionText2", "0 / s", at([0, 1], [50, 0], [420, 50], pivot=[0, 1]), 40, "#FFE14DFF", "MiddleLeft", True),
                ]),
                obj("coinImage1", at([0, 1], [0, -4], [42, 42], pivot=[0, 1]), [image("coin_small", None, False)]),
                obj("progressBackground", at([0, 0], [0, 46], [470, 34], pivot=[0, 0]), [image("panel_small", "#141A2EFF", False)], children=[
                    obj("progressImage", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5], "sizeDelta": [0, 0]}, [image("panel_small", "#4CD2FFFF", False)]),
                    label("levelProgressText", "0", stretch(), 26, "#FFFFFFFF", bold=True),
                ]),
                label("nextUnlock", "Next unlock at 25", at([0, 0], [0, 8], [470, 34], pivot=[0, 0]), 24, "#C8CCDAFF", "MiddleLeft"),
            ]),
        ]),
        obj("firstOfKindHolder", stretch(0, 330, 0, 0), active=False, children=[
            obj("firstOfKindBackground", stretch(10, 0, 10, 10), [image("panel", "#3C4466FF", False)]),
            label("firstOfKindTitle", "MINER", at([0.5, 0.5], [0, 40], [620, 60]), 40, "#FFFFFFFF", bold=True),
            label("firstOfKindProductionText", "0 coins / s", at([0.5, 0.5], [0, -30], [620, 50]), 30, "#FFFFFFFF"),
            obj("coinImage2", at([0.5, 0.5], [-280, -30], [40, 40]), [image("coin_small", None, False)]),
        ]),
        obj("buyButtonsHolder", at([1, 1], [-16, -14], [300, 170], pivot=[1, 1]), children=[
            buy_button("buyButton", stretch(), "BUY"),
            obj("tutorialArrowBuyGen", at([0, 0.5], [-50, 0], [70, 70]), [image("arrow", "#FFE14DFF", False)], active=False),
        ]),
        obj("upgradeBought", at([1, 1], [-130, -60], [90, 90]), [image("check", "#3CC84BFF", False)], active=False),
        obj("offlineLevelBackground", at([1, 0], [-16, 10], [265, 55], pivot=[1, 0]), children=[
            obj("offlinePanelActive", stretch(), [image("panel_small", "#1E243CFF", False)], children=[
                obj("offlineLevelDots", at([0, 0], [0, 28], [265, 30], pivot=[0, 0.5]), children=dots),
                obj("chargeAnims", at([0, 0], [0, 28], [265, 30], pivot=[0, 0.5]), children=charge),
            ]),
            obj("offlinePanelInactive", stretch(), [image("panel_small", "#1E243CFF", False)], children=[
                label("noOfflineLabel", "OFFLINE: NONE", stretch(), 22, "#8C92A6FF"),
            ]),
        ]),
        obj("offlinePanel", stretch(190, 300, 70, 10), active=False, children=[
            label("offlineCoins", "No offline income", at([0, 1], [0, 0], [500, 40], pivot=[0, 1]), 28, "#FFFFFFFF", "MiddleLeft"),
            label("nextLevelLabel", "Next level:", at([0, 1], [0, -42], [500, 32], pivot=[0, 1]), 22, "#A0A6BAFF", "MiddleLeft"),
            label("nextOfflineCoins", "10% income for 1 hour", at([0, 1], [0, -74], [500, 36], pivot=[0, 1]), 28, "#4CD2FFFF", "MiddleLeft", True),
            obj("buyOfflineHolder", at([0, 0], [0, 0], [260, 60], pivot=[0, 0]), children=[
                obj("buyOfflineButton", stretch(), [image("button", "#C040E0FF"), {"type": "Button"}], children=[
                    obj("buyOfflineButtonContent", stretch(), children=[
                        obj("gemIcon", at([0, 0.5], [36, 0], [40, 40]), [image("gem", None, False)]),
                        label("offlineButtonText", "0", stretch(60, 0, 0, 0), 32, "#FFFFFFFF", bold=True),
                    ]),
                ]),
                obj("superchargeOfflineButton", stretch(), [image("button", "#FF5A2DFF"), {"type": "Button"}], active=False, children=[
                    obj("superchargeOfflineButtonContent", stretch(), children=[
                        obj("gemIcon", at([0, 0.5], [36, 0], [40, 40]), [image("gem", None, False)]),
                        label("offlineSuperchargeButtonText", "0", stretch(60, 0, 0, 0), 32, "#FFFFFFFF", bold=True),
                    ]),
                ]),
                label("maximumOfflineLevel", "MAX", stretch(), 34, "#FFE14DFF", bold=True, active=False),
                obj("tutorialArrowOfflineLevel", at([1, 0.5], [50, 0], [70, 70]), [image("arrow", "#FFE14DFF", False)], active=False),
            ]),
        ]),
        obj("questActiveImage", at([0, 1], [8, -8], [44, 44], pivot=[0, 1]), [image("star", "#FFE14DFF", False)], active=False),
        label("genNew", "NEW", at([0, 1], [150, -8], [80, 36], pivot=[0, 1]), 26, "#FF5A2DFF", bold=True, active=False),
        obj("unlockAnim", at([0, 1], [95, -95], [200, 200]), [image("ring", "#FFFFFFC0", False)], active=False),
        obj("levelup", at([0, 1], [95, -60], [220, 60]), [image("panel_small", "#FFE14DFF", False)], active=False, children=[
            label("levelupMultiplier", "LEVEL UP!", stretch(), 30, "#2B3350FF", bold=True),
        ]),
        obj("levelupBar", at([0, 0], [190, 46], [470, 34], pivot=[0, 0]), [image("panel_small", "#FFE14D80", False)], active=False),
        obj("levelupFader", stretch(), [image("white", "#FFFFFF20", False)], active=False),
        obj("levleupAnim1", at([0, 1], [40, -40], [60, 60]), [image("star", "#FFE14DFF", False)], active=False),
        obj("levleupAnim2", at([0, 1], [150, -150], [50, 50]), [image("star", "#FFE14DFF", False)], active=False),
    ])
    return obj("rowTemplate", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 250]},
               [{"type": "LayoutElement", "preferredHeight": 250}, {"type": "GeneratorUI"}], [holder], active=False)

def tab_button(name, caption, x, method):
    return obj(name, at([0, 1], [x, -120], [245, 86], pivot=[0, 1]),
               [image("button", "#3C4466FF"), button(S, method)], children=[
        obj("Active", stretch(), [image("button", "#4CD2FFFF", False)]),
        label("Label", caption, stretch(), 30, "#FFFFFFFF", bold=True),
    ])

S = "Canvas/TabLayer/MinersScreen"
miners_screen = obj("MinersScreen", stretch(20, 20, 410, 230), [
    {"type": "GeneratorsPopUpUIManager",
     "background_sprite_basic": "panel", "background_sprite_boost": "panel", "background_sprite_addons": "panel", "background_sprite_upgrade": "panel",
     "offlineLevelSprites": ["circle", "circle", "ring", "ring", "star"],
     "offlineLevelBackgroundSprites": ["panel_small", "panel_small"],
     "iconSprites": ["miner"] * 42, "iconSprites_v2": ["miner"] * 42, "iconSprites_v3": ["miner"] * 42, "iconSprites_v4": ["miner"] * 42, "iconSprites_v5": ["miner"] * 42,
     "backgroundsModule": ["panel", "panel", "panel", "panel", "panel"],
     "backgroundsFirstOfKind": ["panel", "panel", "panel", "panel", "panel"],
     "backgroundNotByable": "panel", "backgroundLocked": "panel_outline",
     "firstOfKindInactiveTextColor": "#8C92A6FF", "firstOfKindUpgradeTextColor": "#FFE14DFF",
     "rowTemplate": "Canvas/TabLayer/rowTemplate",
     "offlineIncomeInfoPopup": "Canvas/PopupLayer/OfflineInfoPopup",
     "gameUI": "GameUI", "homeUI": "Canvas/HomeLayer/Home", "navIcon": "Canvas/NavLayer/Nav/GenButton/Icon",
     "buttons": [S + "/CloseButton", S + "/BuyMinersButtons/buttonBuyAmount", S + "/OfflineMinersButtons/infoButton",
                 S + "/OfflineMinersButtons/buttonBoostMakePermanent", S + "/tabButtons/OfflineTab", S + "/tabButtons/MinersTab",
                 S + "/tabButtons/AddonsTab", S + "/tabButtons/UpgradesTab"]},
], children=[
    obj("background_gen", stretch(), [image("panel", "#1A2038FF")]),
    label("Title", "MINERS", at([0.5, 1], [0, -20], [600, 80], pivot=[0.5, 1]), 56, "#FFFFFFFF", bold=True),
    obj("CloseButton", at([1, 1], [-16, -16], [90, 90], pivot=[1, 1]), [image("cross", "#FFFFFFFF"), button(S, "CloseButtonPressed")]),
    obj("tabButtons", stretch(), children=[
        tab_button("MinersTab", "MINERS", 20, "MinersTabPressed"),
        tab_button("OfflineTab", "OFFLINE", 275, "BoostWithDiamondsButtonPressed"),
        tab_button("AddonsTab", "ADDONS", 530, "AddonsTabPressed"),
        tab_button("UpgradesTab", "UPGRADE", 785, "UpgradeMinersButtonPressed"),
    ]),
    obj("offlineCoinsTutorialArrow", at([0, 1], [397, -215], [70, 70]), [image("arrow", "#FFE14DFF", False)], active=False),
    obj("ScrollView", stretch(10, 10, 220, 150), [image("panel_small", "#10142480"), {"type": "Mask"},
        {"type": "ScrollRect", "content": S + "/ScrollView/contentHolder", "horizontal": False, "vertical": True, "movementType": "Elastic"}], children=[
        obj("contentHolder", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0], "pos": [0, 0]},
            [{"type": "VerticalLayoutGroup", "padding": [10, 10, 10, 10], "spacing": 12, "childControlWidth": True,
              "childControlHeight": True, "childForceExpandWidth": True, "childForceExpandHeight": False},
             {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]),
    ]),
    obj("BuyMinersButtons", at([0.5, 0], [0, 20], [1000, 110], pivot=[0.5, 0]), children=[
        obj("buttonBuyAmount", at([0.5, 0.5], [0, 0], [360, 100]), [image("button", "#4CD2FFFF"), button(S, "SwitchBuyAmount")], children=[
            label("textBuyAmount", "BUY 1", stretch(), 40, "#FFFFFFFF", bold=True),
        ]),
    ]),
    obj("OfflineMinersButtons", at([0.5, 0], [0, 20], [1000, 110], pivot=[0.5, 0]), active=False, children=[
        obj("infoButton", at([0, 0.5], [80, 0], [100, 100]), [image("circle", "#4CD2FFFF"), button(S, "InfoButtonPressed")], children=[
            label("Label", "i", stretch(), 56, "#FFFFFFFF", bold=True),
        ]),
        obj("buttonBoostMakePermanent", at([0.5, 0.5], [60, 0], [560, 100]), [image("button", "#C040E0FF"), button(S, "MakePermanentButtonPressed")], children=[
            label("Label", "MAKE PERMANENT", stretch(), 36, "#FFFFFFFF", bold=True),
        ]),
    ]),
], active=False)

info_popup = obj("OfflineInfoPopup", stretch(), [
    {"type": "OfflineIncomeInfoPopup", "generatorsPopUpUIManager": S}], active=False, children=[
    obj("fader", stretch(), [image("fader", "#000000C0")]),
    obj("holder", at([0.5, 0.5], [0, 0], [900, 900]), [image("panel", "#2B3350FF")], children=[
        label("Title", "OFFLINE INCOME", at([0.5, 1], [0, -30], [800, 80], pivot=[0.5, 1]), 52, "#FFFFFFFF", bold=True),
        label("Body", "Your miners keep mining while you are away.\nEvery offline level adds 10% of their income\nand one more hour.\nLevels from 5 on are supercharged.",
              at([0.5, 0.5], [0, 80], [820, 400]), 34, "#E0E4F0FF", wrap=True),
        obj("buyButton", at([0.5, 0], [0, 170], [640, 110]), [image("button", "#C040E0FF"), button("Canvas/PopupLayer/OfflineInfoPopup", "OnBuyButtonPressed")], children=[
            label("Label", "MAKE OFFLINE LEVELS PERMANENT", stretch(), 30, "#FFFFFFFF", bold=True),
        ]),
        obj("CloseButton", at([0.5, 0], [0, 40], [300, 100]), [image("button", "#4CD2FFFF"), button("Canvas/PopupLayer/OfflineInfoPopup", "OnCloseButtonPressed")], children=[
            label("Label", "OK", stretch(), 40, "#FFFFFFFF", bold=True),
        ]),
    ]),
])

# The row template comes first: its components are set before the screen copies it.
miners = {"parent": "Canvas/TabLayer", "objects": [row_template(), miners_screen], "parts": ["miners_popups.json"]}
miners_popups = {"parent": "Canvas/PopupLayer", "objects": [info_popup]}

# ------------------------------------------------------------------ crypto tab
C = "Canvas/TabLayer/CryptoScreen"
def coin_block(prefix, x, caption):
    return obj(prefix + "Coin", at([0.5, 1], [x, -170], [440, 380], pivot=[0.5, 1]), [image("panel", "#232A46FF", False)], children=[
        label(prefix + "Caption", caption, at([0.5, 1], [0, -14], [420, 44], pivot=[0.5, 1]), 30, "#A0A6BAFF", bold=True),
        obj(prefix.lower() + "CoinImage", at([0.5, 1], [0, -64], [140, 140], pivot=[0.5, 1]), [image("coin", None, False)]),
        label(prefix.lower() + "CoinNameText", "Coin", at([0.5, 1], [0, -212], [420, 50], pivot=[0.5, 1]), 36, "#FFFFFFFF", bold=True),
        label(prefix.lower() + "CoinValueProductionLabel", "$1", at([0.5, 0], [0, 14], [420, 100], pivot=[0.5, 0]), 36, "#3FFF00FF", bold=True, lineSpacing=0.9),
    ])

def production_label(name, caption, x):
    return obj(name, at([0.5, 1], [x, -710], [440, 170], pivot=[0.5, 1]), [image("panel_small", "#232A46FF", False), {"type": "CoinProductionLabel"}], children=[
        label("Caption", caption, at([0.5, 1], [0, -10], [420, 40], pivot=[0.5, 1]), 28, "#A0A6BAFF", bold=True),
        obj("productuionHolder1", at([0.5, 0], [0, 10], [420, 110], pivot=[0.5, 0]), children=[
            label("productionText1", "0", at([0.5, 1], [0, 0], [420, 56], pivot=[0.5, 1]), 44, "#FFE14DFF", bold=True),
            label("productionName", "/ tap", at([0.5, 0], [0, 4], [420, 44], pivot=[0.5, 0]), 28, "#FFE14DFF"),
        ]),
        obj("productuionHolder2", at([0.5, 0], [0, 20], [420, 70], pivot=[0.5, 0]), children=[
            label("productionText2", "0 / tap", stretch(), 44, "#FFE14DFF", bold=True),
        ]),
    ])

segments = []
for i in range(5):
    segments.append(obj(f"Segment{i}", at([0, 0.5], [10 + i * 180, 0], [170, 50], pivot=[0, 0.5]), children=[
        obj("Empty", stretch(), [image("panel_small", "#141A2EFF", False)]),
        obj("Full", stretch(), [image("panel_small", "#FFE14DFF", False)], active=False),
        obj("New", stretch(), [image("panel_small", "#FFFFFFA0", False)], active=False),
    ]))

crypto_screen = obj("CryptoScreen", stretch(20, 20, 410, 230), [{"type": "TapUpgradeUIManager", "newCoinUnlockOverlay": "Canvas/PopupLayer/NewCoinUnlockOverlay",
     "gameUI": "GameUI", "homeUI": "Canvas/HomeLayer/Home", "navIcon": "Canvas/NavLayer/Nav/TapButton/Icon"}], active=False, children=[
    obj("Background", stretch(), [image("panel", "#1A2038FF")]),
    label("Title", "CRYPTO", at([0.5, 1], [0, -20], [600, 80], pivot=[0.5, 1]), 56, "#FFFFFFFF", bold=True),
    obj("CloseButton", at([1, 1], [-16, -16], [90, 90], pivot=[1, 1]), [image("cross", "#FFFFFFFF"), button(C, "CloseButtonPressed")]),
    label("tapLevelText", "TAP LEVEL: 0", at([0.5, 1], [0, -100], [900, 60], pivot=[0.5, 1]), 44, "#FFE14DFF", bold=True),
    label("NowArrow", ">", at([0.5, 1], [0, -320], [60, 80], pivot=[0.5, 1]), 60, "#FFFFFFFF", bold=True),
    coin_block("Current", -245, "NOW MINING"),
    coin_block("Next", 245, "NEXT COIN"),
    obj("cryptoProgressBar", at([0.5, 1], [0, -570], [920, 60], pivot=[0.5, 1]), [image("panel_small", "#10142480", False), {"type": "SegmentedProgressBar"}], children=[
        obj("segments", stretch(), children=segments),
    ]),
    label("NextCoinIn", "Next coin in", at([0.5, 1], [-220, -640], [420, 50], pivot=[0.5, 1]), 30, "#A0A6BAFF", "MiddleRight"),
    label("unlockAtText", "5 TAP LEVELS", at([0.5, 1], [220, -640], [420, 50], pivot=[0.5, 1]), 34, "#FFFFFFFF", "MiddleLeft", True),
    production_label("currentProduction", "PER TAP NOW", -245),
    production_label("nextProduction", "NEXT LEVEL", 245),
    obj("smallCoins", at([0.5, 1], [0, -765], [60, 60], pivot=[0.5, 1]), children=[
        obj("smallCoin0", stretch(), [image("coin_small", None, False)]),
    ]),
    buy_button("upgradeTapButton", at([0.5, 0], [150, 30], [560, 190], pivot=[0.5, 0]), "LEVEL UP",
               bind=button(C, "UpgradeTapButtonPressed")),
    obj("BuyAmountButton", at([0.5, 0], [-330, 45], [300, 160], pivot=[0.5, 0]), [image("button", "#4CD2FFFF"), button(C, "SwitchBuyAmount")], children=[
        label("textBuyAmount", "BUY 1", stretch(), 40, "#FFFFFFFF", bold=True),
    ]),
    obj("tutorialArrow", at([0.5, 0], [150, 270], [80, 80]), [image("arrow", "#FFE14DFF", False)], active=False),
])

coin_overlay = obj("NewCoinUnlockOverlay", stretch(), [{"type": "NewCoinUnlockOverlay"}], active=False, children=[
    obj("fader", stretch(), [image("fader", "#000000D0")]),
    obj("holder", at([0.5, 0.5], [0, 0], [860, 900]), [image("panel", "#2B3350FF")], children=[
        label("Headline", "NEW COIN UNLOCKED!", at([0.5, 1], [0, -40], [800, 80], pivot=[0.5, 1]), 50, "#FFE14DFF", bold=True),
        obj("coinImage", at([0.5, 0.5], [0, 100], [280, 280]), [image("coin", None, False)]),
        label("coinNameText", "Coin", at([0.5, 0.5], [0, -110], [800, 70], pivot=[0.5, 0.5]), 48, "#FFFFFFFF", bold=True),
        label("coinValueText", "$1", at([0.5, 0.5], [0, -220], [800, 120], pivot=[0.5, 0.5]), 44, "#3FFF00FF", bold=True),
        obj("CloseButton", at([0.5, 0], [0, 40], [360, 110]), [image("button", "#3CC84BFF"), button("Canvas/PopupLayer/NewCoinUnlockOverlay", "OnCloseButtonPressed")], children=[
            label("Label", "AWESOME!", stretch(), 40, "#FFFFFFFF", bold=True),
        ]),
    ]),
])
crypto = {"parent": "Canvas/TabLayer", "objects": [crypto_screen], "parts": ["crypto_popups.json"]}
crypto_popups = {"parent": "Canvas/PopupLayer", "objects": [coin_overlay]}

# ------------------------------------------------------------------ boosts
B = "Canvas/HomeLayer/BoostUI"
P = "Canvas/PopupLayer"
def banner(name, comp, y, lines):
    return obj(name, at([0.5, 1], [0, y], [1000, 60 + 46 * lines], pivot=[0.5, 1]), [image("panel_small", "#101424D8", False), {"type": comp}], active=False, children=[
        label("body", "", stretch(20, 20, 6, 6), 34, "#FFFFFFFF", richText=True),
    ])

def popup(name, comp, headline, body, buttons):
    return obj(name, stretch(), [comp], active=False, children=[
        obj("fader", stretch(), [image("fader", "#000000C0")]),
        obj("holder", at([0.5, 0.5], [0, 0], [880, 760]), [image("panel", "#2B3350FF")], children=[
            label("headlineText", headline, at([0.5, 1], [0, -40], [800, 80], pivot=[0.5, 1]), 52, "#FFFFFFFF", bold=True),
            obj("tapBoostIcon", at([0.5, 1], [0, -140], [180, 180], pivot=[0.5, 1]), [image("coin", None, False)]),
            label("bodyText", body, at([0.5, 0.5], [0, -60], [800, 120]), 40, "#E0E4F0FF", wrap=True),
        ] + buttons),
    ])

def popup_button(name, caption, x, color, target, method, text_name="Label"):
    return obj(name, at([0.5, 0], [x, 50], [360, 110]), [image("button", color), button(target, method)], children=[
        label(text_name, caption, stretch(), 38, "#FFFFFFFF", bold=True),
    ])

boosts = {"parent": "Canvas/HomeLayer", "parts": ["boost_popups.json"], "objects": [obj("BoostUI", stretch(), [
    {"type": "BoostUIHandler", "boostManager": "GameCore", "tapValuePopup": P + "/TapValuePopup", "tapValueOverlay": B + "/TapValueBanner",
     "giftFiestaOverlay": B + "/GiftFiestaBanner", "addCashOverlay": B + "/AddCashOverlay", "addGemsOverlay": B + "/AddGemsOverlay",
     "tapSpeedPopup": P + "/TapSpeedPopup", "tapSpeedOverlay": B + "/TapSpeedBanner", "productionBoostOverlay": B + "/ProductionBoostBanner"}], [
    banner("ProductionBoostBanner", "ProductionBoostOverlay", -1330, 1),
    banner("TapValueBanner", "TapValueOverlay", -1446, 2),
    banner("TapSpeedBanner", "TapSpeedOverlay", -1446, 1),
    obj("GiftFiestaBanner", at([0.5, 1], [0, -1600], [1000, 90], pivot=[0.5, 1]), [image("panel_small", "#101424D8", False)], active=False, children=[
        label("body", "GIFT FIESTA!", stretch(), 38, "#FF3210FF", bold=True),
    ]),
    obj("naviAnimation", at([0.5, 0], [0, 190], [200, 20]), [image("panel_small", "#3FFF00C0", False)], active=False),
    obj("AddCashOverlay", at([0.5, 0.5], [0, 360], [800, 300]), [{"type": "AddCashOverlay", "lineTemplate": B + "/AddCashOverlay/lineTemplate"}], children=[
        obj("Particles", stretch(), [{"type": "ParticleSystem", "sprite": "coin_small", "particleSize": 40}]),
        obj("lineTemplate", at([0.5, 0.5], [0, 0], [700, 130]), [{"type": "AddCashUI"}], active=False, children=[
            label("CashAmountText", "+$0", at([0.5, 1], [0, 0], [700, 70], pivot=[0.5, 1]), 60, "#3FFF00FF", bold=True),
            label("CashNameText", "", at([0.5, 0], [0, 0], [700, 50], pivot=[0.5, 0]), 38, "#3FFF00FF", bold=True),
        ]),
    ]),
    obj("AddGemsOverlay", at([0.5, 0.5], [0, 200], [700, 200]), [{"type": "AddGemsOverlay"}], active=False, children=[
        obj("particles", stretch(), [{"type": "ParticleSystem", "sprite": "gem", "particleSize": 44}]),
        label("gemAmountText", "+ 0 Gems", at([0.5, 0.5], [0, 0], [700, 80]), 60, "#FF00FFFF", bold=True),
    ]),
])]}
boost_popups = {"parent": P, "objects": [
    popup("TapValuePopup", {"type": "TapValuePopup", "tapBoostIcons": ["coin", "coin", "coin", "coin", "coin"]}, "TAP BOOST!", "Tap value x1 for 10 seconds.", [
        popup_button("declineButton", "NO THANKS", -200, "#5A5F6EFF", P + "/TapValuePopup", "DeclineButtonPressed", "declineButtonText"),
        popup_button("StartButton", "START", 200, "#3CC84BFF", P + "/TapValuePopup", "StartButtonPressed"),
    ]),
    popup("TapSpeedPopup", {"type": "TapSpeedPopup"}, "AUTO TAP!", "", [
        popup_button("DeclineButton", "NO THANKS", -200, "#5A5F6EFF", P + "/TapSpeedPopup", "DeclineButtonPressed"),
        popup_button("StartButton", "START", 200, "#3CC84BFF", P + "/TapSpeedPopup", "StartButtonPressed"),
    ]),
]}
# The banner's navigation glow is its own child in the scene data.
boosts["objects"][0]["children"][0]["children"].append(obj("naviAnimation", at([0.5, 0], [0, -30], [300, 12]), [image("panel_small", "#3FFF00C0", False)], active=False))
boosts["objects"][0]["children"] = [c for c in boosts["objects"][0]["children"] if c["name"] != "naviAnimation"]

for name, doc in (("miners.json", miners), ("miners_popups.json", miners_popups), ("crypto.json", crypto),
                  ("crypto_popups.json", crypto_popups), ("boosts.json", boosts), ("boost_popups.json", boost_popups)):
    with open(os.path.join(OUT, name), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
print("ok")
