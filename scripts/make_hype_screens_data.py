# Writes the scene data of the hype screen, the Fame tab, the three reset popups and the player
# level bar (assets/scene1/hype.json, hype_popups.json, player_level.json): named objects that
# the screens bind by name. Run: python3 scripts/make_hype_screens_data.py
import json, os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "scene1")
TAB = "Canvas/TabLayer"
POP = "Canvas/PopupLayer"
HOME = "Canvas/HomeLayer"
HYPE = TAB + "/HypeScreen"
FAME = TAB + "/FameScreen"
NAV = "Canvas/NavLayer/Nav"

import scene_parts
from scene_parts import obj, at, stretch, image, label

def top(pos, size, x=0):
    # Below the top edge of the parent, centred, pos counting down from that edge.
    return at([0.5, 1], [x, -pos], size, pivot=[0.5, 1])

def text(t, size=36, color=None, align="MiddleCenter", bold=False, **kw):
    return scene_parts.text(t, size, color, align, bold, **kw)

def bind(target, method, argument=None):
    b = {"target": target, "method": method}
    if argument is not None: b["argument"] = argument
    return b

def button(target, method, argument=None):
    return {"type": "Button", "onClick": bind(target, method, argument)}

GREY, GREEN, GOLD, MUTED = "#5A5F6EFF", "#3CC84BFF", "#FFE14DFF", "#A0A6BAFF"

def text_button(name, caption, rect, color, target, method, argument=None, size=38, active=True):
    # Plain panels for the grey buttons: the button picture's own tint would turn them green.
    sprite = "panel_small" if color == GREY else "button"
    return obj(name, rect, [image(sprite, color, imageType="Sliced"), button(target, method, argument)], active=active,
               children=[label("Label", caption, stretch(8, 8, 4, 4), size, bold=True, bestFit=True, minFontSize=20)])

def close_button(target, method, name="CloseButton"):
    return obj(name, at([1, 1], [-16, -16], [90, 90], pivot=[1, 1]), [image("cross", "#FFFFFFFF"), button(target, method)])


# ------------------------------------------------------------------ hype screen
def hype_buy_button(item):
    # The buy button's two looks: "BUY" over the rounded price and its size name.
    def look(prefix, bg, fg):
        return [
            obj(prefix + "background", stretch(), [image("panel_small" if bg == GREY else "button", bg, False, imageType="Sliced")]),
            obj(prefix + "main_holder", stretch(), children=[
                label(prefix + "buyAmount", "BUY", at([0.5, 1], [0, -8], [260, 40], pivot=[0.5, 1]), 30, fg, bold=True),
                obj(prefix + "holder1", at([0.5, 0], [0, 8], [260, 80], pivot=[0.5, 0]), children=[
                    label(prefix + "price1", "$0", at([0.5, 1], [0, 0], [260, 44], pivot=[0.5, 1]), 38, fg, bold=True, bestFit=True, minFontSize=20),
                    label(prefix + "priceName", "", at([0.5, 0], [0, 0], [260, 34], pivot=[0.5, 0]), 26, fg, bestFit=True, minFontSize=16),
                ]),
                obj(prefix + "holder2", at([0.5, 0], [0, 10], [260, 60], pivot=[0.5, 0]), active=False, children=[
                    label(prefix + "price2", "$0", stretch(), 38, fg, bold=True),
                ]),
            ]),
        ]
    return obj("prestigeBuyButton", stretch(), [image("white", "#00000000", True), button(HYPE, "PrestigeUI.BuyPrestigeItem", str(item)),
                                                {"type": "BuyButton"}],
               look("inactive_", GREY, "#B4B8C4FF") + look("", GREEN, "#FFFFFFFF"))

def item_lock(name):
    # Two doors over the icon, clipped to it: closed they meet in the middle with the padlock
    # across the seam; opened they slide out of the clip.
    return obj(name, at([0, 0.5], [100, 0], [150, 150], pivot=[0.5, 0.5]), [{"type": "Mask"}, {"type": "PrestigeItemLock", "top": "./top", "bottom": "./bottom"}], [
        obj("top", at([0.5, 0.5], [0, 0], [150, 75], pivot=[0.5, 0]), [image("white", "#3A4468FF", False)], [
            obj("shackle", at([0.5, 0], [0, 0], [64, 64], pivot=[0.5, 0]), [image("hype_lock_top", None, False)]),
        ]),
        obj("bottom", at([0.5, 0.5], [0, 0], [150, 75], pivot=[0.5, 1]), [image("white", "#323B5CFF", False)], [
            obj("body", at([0.5, 1], [0, 0], [64, 64], pivot=[0.5, 1]), [image("hype_lock_bottom", None, False)]),
        ]),
    ])

def item_row(k):
    name = "Item%d" % (k + 1)
    row_top = 180 + k * 192
    fields = {"type": "PrestigeItemUI", "prestigeItemImage": "./icon", "prestigeItemDescription": "./name",
              "prestigeItemBoostPercent": "./percent", "prestigeBuyButton": "./buttonHolder/prestigeBuyButton",
              "checkmark": "./checkmark", "buttonHolder": "./buttonHolder", "backgroundImage": "./background",
              "backgroundImageBought": "./backgroundBought", "sub1backgroundImage": "./iconFrame",
              "sub1backgroundImageBought": "./iconFrameBought", "sub2backgroundImage": "./percentBadge",
              "sub2backgroundImageBought": "./percentBadgeBought"}
    return obj(name, top(row_top, [1000, 180]), [fields], [
        obj("background", stretch(), [image("panel", "#2B3350FF", False, imageType="Sliced")]),
        obj("backgroundBought", stretch(), [image("panel", "#2C5A43FF", False, imageType="Sliced")], active=False),
        obj("iconFrame", at([0, 0.5], [18, 0], [164, 164]), [image("panel_small", "#1A2038FF", False, imageType="Sliced")]),
        obj("iconFrameBought", at([0, 0.5], [18, 0], [164, 164]), [image("panel_small", "#FFE14DFF", False, imageType="Sliced")], active=False),
        obj("icon", at([0, 0.5], [25, 0], [150, 150]), [image("hype_item_%d" % k, None, False)]),
        item_lock("lock"),
        label("name", "", at([0, 1], [200, -22], [470, 64], pivot=[0, 1]), 36, bold=True, align="MiddleLeft", bestFit=True, minFontSize=20),
        obj("percentBadge", at([0, 0], [200, 22], [190, 64], pivot=[0, 0]), [image("panel_small", "#1A2038FF", False, imageType="Sliced")]),
        obj("percentBadgeBought", at([0, 0], [200, 22], [190, 64], pivot=[0, 0]), [image("panel_small", "#3CC84B55", False, imageType="Sliced")], active=False),
        label("percent", "+0%", at([0, 0], [200, 22], [190, 64], pivot=[0, 0]), 40, "#3FFF00FF", bold=True, bestFit=True, minFontSize=20),
        label("incomeCaption", "income", at([0, 0], [400, 22], [160, 64], pivot=[0, 0]), 28, MUTED, align="MiddleLeft"),
        obj("buttonHolder", at([1, 0.5], [-24, 0], [270, 130]), children=[hype_buy_button(k)]),
        obj("checkmark", at([1, 0.5], [-104, 0], [110, 110]), [image("check", "#3FFF00FF", False)], active=False),
    ])

def cash_column(name, caption, prefix, x, color, active=True):
    return obj(name, at([0, 1], [x, -84], [300, 120], pivot=[0, 1]), [image("panel_small", "#1A2038FF", False, imageType="Sliced")], active=active, children=[
        label("caption", caption, top(6, [280, 30]), 24, MUTED, bold=True),
        label(prefix + "1", "$0", top(36, [280, 48]), 40, color, bold=True, bestFit=True, minFontSize=20),
        label(prefix + "2", "", top(84, [280, 30]), 24, color, bestFit=True, minFontSize=14),
    ])

def reset_row():
    fields = {"type": "PrestigeResetItemUI", "currentHolder": "./current", "reachedHolder": "./reached", "goalHolder": "./goal",
              "arrow": "./arrow", "checkmark": "./checkmark", "unlockHolder": "./cover", "unlockImage": "./cover/lockImage",
              "prestigeResetButton": "./resetButton", "prestigeResetButtonInactive": "./resetButtonInactive",
              "currentCashText1": "./current/current1", "currentCashText2": "./current/current2",
              "reachedCashText1": "./reached/reached1", "reachedCashText2": "./reached/reached2",
              "goalCashText1": "./goal/goal1", "goalCashText2": "./goal/goal2", "percentageText": "./percent",
              "infoText1": "./info1", "infoText2": "./info2", "marker1": -316, "marker2": -270}
    return obj("ResetItem", at([0.5, 0.5], [0, -316], [1000, 300]), [fields], [
        obj("background", stretch(), [image("panel", "#3B2F5CFF", False, imageType="Sliced")]),
        label("title", "SELL YOUR BUSINESS", at([0, 1], [30, -16], [600, 56], pivot=[0, 1]), 40, GOLD, bold=True, align="MiddleLeft", bestFit=True, minFontSize=20),
        label("percent", "+0%", at([1, 1], [-30, -16], [300, 56], pivot=[1, 1]), 44, "#3FFF00FF", bold=True, align="MiddleRight", bestFit=True, minFontSize=20),
        cash_column("current", "EARNED THIS RUN", "current", 30, "#FFFFFFFF"),
        cash_column("reached", "EARNED THIS RUN", "reached", 30, "#3FFF00FF", active=False),
        obj("arrow", at([0, 1], [380, -120], [60, 50], pivot=[0.5, 1]), [image("arrow", "#FFFFFFFF", False)]),
        obj("checkmark", at([0, 1], [380, -110], [70, 70], pivot=[0.5, 1]), [image("check", "#3FFF00FF", False)], active=False),
        cash_column("goal", "RESET GOAL", "goal", 430, GOLD),
        text_button("resetButton", "RESET", at([1, 1], [-30, -90], [220, 110], pivot=[1, 1]), GREEN, HYPE, "PrestigeUI.BuyReset", active=False),
        obj("resetButtonInactive", at([1, 1], [-30, -90], [220, 110], pivot=[1, 1]), [image("panel_small", GREY, False, imageType="Sliced")], children=[
            label("Label", "RESET", stretch(8, 8, 4, 4), 38, "#B4B8C4FF", bold=True),
        ]),
        label("info1", "Earn the goal in this run to sell your business", at([0.5, 0], [0, 18], [940, 56], pivot=[0.5, 0]), 30, MUTED, bestFit=True, minFontSize=18),
        label("info2", "Goal reached: start over with a bigger hype bonus!", at([0.5, 0], [0, 18], [940, 56], pivot=[0.5, 0]), 30, "#3FFF00FF", active=False, bestFit=True, minFontSize=18),
        obj("cover", stretch(), [image("panel", "#141A30FA", True, imageType="Sliced")], children=[
            obj("lockImage", at([0.5, 0.5], [0, 40], [110, 110]), [image("hype_lock_bottom", None, False)]),
            label("coverText", "Buy all three hype items to unlock the reset", at([0.5, 0.5], [0, -70], [900, 60]), 34, "#E0E4F0FF", bold=True, bestFit=True, minFontSize=18),
        ]),
    ])

def hype_screen():
    fields = {"type": "PrestigeUI", "pItem1": "./Item1", "pItem2": "./Item2", "pItem3": "./Item3",
              "pLock1": "./Item1/lock", "pLock2": "./Item2/lock", "pLock3": "./Item3/lock", "pItemReset": "./ResetItem",
              "hypeLevelText": "./BonusSmall/hypeLevelText", "hypeLevelTextBig": "./BonusBig/hypeLevelTextBig",
              "resetCount": "./ResetCount", "resetCountText": "./ResetCount/resetCountText", "homeUI": HOME + "/Home",
              "activeState": NAV + "/PrestigeButton/ActiveState", "navIcon": NAV + "/PrestigeButton/Icon",
              "iconSprites": ["hype_item_%d" % i for i in range(12)],
              "hypeBonusHolder_small": "./BonusSmall", "hypeBonusHolder_big": "./BonusBig",
              "unlockAboveInfoHolder": "./UnlockAboveInfo", "debugText": "./debugText", "touchBlocker": "./TouchBlocker",
              "VehicleUpgradeButton": "./VehicleReward/VehicleUpgradeButton", "vehicleUpgradeReward": "./VehicleReward/vehicleUpgradeReward",
              "premiumBoxReward": "./VehicleReward/premiumBoxReward", "vehicleMaxText": "./VehicleReward/vehicleMaxText"}
    return obj("HypeScreen", stretch(20, 20, 410, 230), [fields], active=False, children=[
        obj("Background", stretch(), [image("panel", "#1A2038FF", imageType="Sliced")]),
        label("Title", "HYPE", top(18, [300, 70]), 56, bold=True),
        obj("InfoButton", at([0, 1], [16, -16], [90, 90], pivot=[0, 1]), [image("circle", "#3A4468FF"), button(HYPE, "PrestigeUI.InfoButtonPressed")], [
            label("Label", "i", stretch(), 56, bold=True),
        ]),
        obj("ResetCount", at([0, 1], [120, -26], [220, 70], pivot=[0, 1]), [image("panel_small", "#2B3350FF", False, imageType="Sliced")], active=False, children=[
            label("caption", "RESETS", at([0, 0.5], [14, 0], [120, 60], pivot=[0, 0.5]), 26, MUTED, bold=True, align="MiddleLeft"),
            label("resetCountText", "0", at([1, 0.5], [-14, 0], [80, 60], pivot=[1, 0.5]), 40, GOLD, bold=True, align="MiddleRight", bestFit=True, minFontSize=18),
        ]),
        close_button(HYPE, "PrestigeUI.CloseButtonPressed"),
        obj("BonusSmall", top(100, [1000, 66]), children=[
            label("hypeLevelText", "<color=yellow>0%</color> increased income", stretch(), 42, bold=True, bestFit=True, minFontSize=20),
        ]),
        item_row(0), item_row(1), item_row(2),
        label("UnlockAboveInfo", "Buy all three hype items above to unlock the reset", top(756, [960, 44]), 30, MUTED, bestFit=True, minFontSize=18),
        reset_row(),
        obj("VehicleReward", top(1122, [1000, 140]), [image("panel", "#232A46FF", False, imageType="Sliced")], [
            label("vehicleUpgradeReward", "Next reset unlocks a vehicle perk", at([0, 1], [30, -14], [680, 60], pivot=[0, 1]), 34, "#FFFFFFFF", bold=True, align="MiddleLeft", bestFit=True, minFontSize=18),
            label("premiumBoxReward", "Next reset brings a premium box", at([0, 1], [30, -14], [680, 60], pivot=[0, 1]), 34, GOLD, bold=True, align="MiddleLeft", active=False, bestFit=True, minFontSize=18),
            label("vehicleMaxText", "All vehicle perks unlocked", at([0, 0], [30, 14], [680, 50], pivot=[0, 0]), 30, MUTED, align="MiddleLeft", active=False, bestFit=True, minFontSize=18),
            text_button("VehicleUpgradeButton", "PERKS", at([1, 0.5], [-30, 0], [220, 96], pivot=[1, 0.5]), "#4A5494FF", HYPE, "PrestigeUI.OnOpenVehicleUpgradePopup", active=False),
        ]),
        obj("BonusBig", at([0.5, 0.5], [0, 120], [940, 240]), [image("panel", "#101424F0", False, imageType="Sliced")], active=False, children=[
            label("hypeLevelTextBig", "<color=yellow>0%</color> increased income", stretch(20, 20, 10, 10), 64, bold=True, bestFit=True, minFontSize=24),
        ]),
        obj("TouchBlocker", stretch(), [image("white", "#00000000", True)], active=False),
        label("debugText", "", at([0.5, 0], [0, 4], [900, 30], pivot=[0.5, 0]), 20, MUTED, active=False),
    ])

# ------------------------------------------------------------------ Fame tab
def sub_tab_button(name, caption, x, method):
    return obj(name, at([0.5, 1], [x, -110], [480, 90], pivot=[0.5, 1]), [image("white", "#00000000", True), button(FAME, "FameUI." + method)], [
        obj("active", stretch(), [image("button", "#4A5494FF", False, imageType="Sliced")], [
            label("Label", caption, stretch(8, 8, 4, 4), 36, GOLD, bold=True, bestFit=True, minFontSize=18),
        ]),
        obj("inactive", stretch(), [image("button", "#262B4DFF", False, imageType="Sliced")], active=False, children=[
            label("Label", caption, stretch(8, 8, 4, 4), 36, MUTED, bold=True, bestFit=True, minFontSize=18),
        ]),
    ])

def fame_screen():
    fields = {"type": "FameUI", "achievementsUI": "./AchievementsTab", "leaderboardUI": "./LeaderboardTab", "homeUI": HOME + "/Home",
              "acheivementButton_active": "./AchievementsButton/active", "acheivementButton_inactive": "./AchievementsButton/inactive",
              "leaderboardButton_active": "./LeaderboardButton/active", "leaderboardButton_inactive": "./LeaderboardButton/inactive",
              "activeState": NAV + "/AchButton/ActiveState", "backgroundImage": "./Background",
              "spriteAchievements": "panel", "spriteLeaderboard": "panel_small"}
    # Each sub-tab holds an empty named panel where its list goes.
    def sub_tab(name, panel, active):
        return obj(name, stretch(20, 20, 220, 20), [image("panel_small", "#141A30FF", False, imageType="Sliced")], active=active, children=[
            obj(panel, stretch(10, 10, 10, 10)),
        ])
    return obj("FameScreen", stretch(20, 20, 410, 230), [fields], active=False, children=[
        obj("Background", stretch(), [image("panel", "#1A2038FF", imageType="Sliced")]),
        label("Title", "FAME", top(18, [400, 70]), 56, bold=True),
        close_button(FAME, "FameUI.CloseButtonPressed"),
        sub_tab_button("AchievementsButton", "ACHIEVEMENTS", -250, "ShowAchievementsTab"),
        sub_tab_button("LeaderboardButton", "LEADERBOARD", 250, "ShowLeaderboardsTab"),
        sub_tab("AchievementsTab", "AchievementsPanel", True),
        sub_tab("LeaderboardTab", "LeaderboardPanel", False),
    ])

# ------------------------------------------------------------------ reset popups
def popup_shell(name, comp, headline, height, children):
    return obj(name, stretch(), [comp], active=False, children=[
        obj("fader", stretch(), [image("fader", "#000000C0")]),
        obj("holder", at([0.5, 0.5], [0, 0], [900, height]), [image("panel", "#2B3350FF", imageType="Sliced")], children=[
            label("headlineText", headline, top(40, [780, 80]), 52, bold=True, bestFit=True, minFontSize=24),
        ] + children),
    ])

def body(name, t, pos, height, size=38, color="#E0E4F0FF", active=True):
    return label(name, t, top(pos, [800, height]), size, color, wrap=True, bestFit=True, minFontSize=20, active=active)

def note(name, t, pos, color):
    return obj(name, top(pos, [800, 100]), [image("panel_small", "#1A2038FF", False, imageType="Sliced")], active=False, children=[
        obj("icon", at([0, 0.5], [20, 0], [70, 70]), [image("star", color, False)]),
        label("text", t, at([0, 0.5], [110, 0], [670, 90], pivot=[0, 0.5]), 30, "#E0E4F0FF", align="MiddleLeft", wrap=True, bestFit=True, minFontSize=16),
    ])

def bottom_button(name, caption, x, color, target, method, active=True):
    return text_button(name, caption, at([0.5, 0], [x, 50], [360, 110]), color, target, method, active=active)

def reset_popups():
    info = POP + "/ResetInfoPopup"
    p1 = POP + "/ResetProgress1Popup"
    p2 = POP + "/ResetProgress2Popup"
    info_fields = {"type": "ResetInfoPopup", "fader": "./fader", "holder": "./holder", "bonusText": "./holder/bonusText",
                   "closeButton1": "./holder/closeButton1", "closeButton2": "./holder/closeButton2",
                   "continueButton": "./holder/continueButton", "icon_offlinelevel_1": "./holder/offlineNote1",
                   "icon_offlinelevel_2": "./holder/offlineNote2"}
    return [
        popup_shell("ResetInfoPopup", info_fields, "SELL YOUR BUSINESS", 1000, [
            body("bonusText", "With your next reset you will start over with <color=yellow>0%</color> increased income!", 140, 150, 40),
            body("explainText", "Cash, miners, tap level and player level start over. Gems, add-ons, permanent boosts and your hype bonus stay.", 300, 170, 34, "#A0A6BAFF"),
            note("offlineNote1", "Your permanent offline levels stay with your miners.", 490, "#3FFF00FF"),
            note("offlineNote2", "Supercharged miners lose their extra offline levels.", 600, "#FF8A2AFF"),
            bottom_button("closeButton1", "CLOSE", 0, GREY, info, "StandardPopup.OnCloseButtonPressed"),
            close_button(info, "StandardPopup.OnCloseButtonPressed", "closeButton2"),
            bottom_button("continueButton", "CONTINUE", 0, GREEN, info, "ResetInfoPopup.OnContinuePressed", active=False),
        ]),
        popup_shell("ResetProgress1Popup", {"type": "ResetProgress1Popup", "fader": "./fader", "holder": "./holder",
                                            "buyButton": "./holder/buyButton", "resetProgress2Popup": p2}, "ARE YOU SURE?", 900, [
            body("bodyText", "Your supercharged miners will lose their extra offline levels. Keep them for good with permanent offline levels!", 150, 230, 36),
            text_button("buyButton", "KEEP OFFLINE LEVELS", top(410, [740, 110]), "#4A5494FF", p1, "ResetProgress1Popup.OnMakePurchase"),
            bottom_button("cancelButton", "CANCEL", -200, GREY, p1, "StandardPopup.OnCloseButtonPressed"),
            bottom_button("resetButton", "RESET", 200, GREEN, p1, "ResetProgress1Popup.OnReset"),
        ]),
        popup_shell("ResetProgress2Popup", {"type": "ResetProgress2Popup", "fader": "./fader", "holder": "./holder"}, "START OVER?", 700, [
            body("bodyText", "Sell your business and start a new run with a bigger hype bonus?", 150, 200, 38),
            bottom_button("cancelButton", "CANCEL", -200, GREY, p2, "StandardPopup.OnCloseButtonPressed"),
            bottom_button("resetButton", "RESET", 200, GREEN, p2, "ResetProgress2Popup.OnReset"),
        ]),
    ]

# ------------------------------------------------------------------ player level bar
def player_level_bar():
    fields = {"type": "PlayerLevelUI", "progressBar": "./Track/Fill", "levelText": "./Badge/levelText",
              "levelUpText": "./LevelUpNumber/levelUpText", "levelupBarAnim": "./LevelUpGlow", "levelupNumberAnim": "./LevelUpNumber"}
    return obj("PlayerLevelBar", top(440, [560, 120]), [fields], [
        obj("Background", stretch(), [image("panel_small", "#101424D8", False, imageType="Sliced")]),
        obj("Badge", at([0, 0.5], [16, 0], [100, 100]), [image("circle", "#FFC93CFF", False)], [
            label("levelText", "1", stretch(6, 6, 6, 6), 46, "#1E1A2EFF", bold=True, bestFit=True, minFontSize=16),
        ]),
        label("Caption", "PLAYER LEVEL", at([0, 0.5], [134, 28], [400, 36], pivot=[0, 0.5]), 26, MUTED, bold=True, align="MiddleLeft"),
        obj("Track", at([0, 0.5], [134, -16], [400, 34], pivot=[0, 0.5]), [image("panel_small", "#2B3350FF", False, imageType="Sliced")], [
            obj("Fill", at([0, 0.5], [0, 0], [400, 34], pivot=[0, 0.5]), [image("panel_small", "#3FD46AFF", False, imageType="Sliced"),
                                                                         {"type": "SimpleProgressBar"}]),
        ]),
        obj("LevelUpGlow", at([0, 0.5], [134, -16], [400, 34], pivot=[0, 0.5]), [image("panel_small", "#FFE14DA0", False, imageType="Sliced")], active=False),
        obj("LevelUpNumber", at([0, 0.5], [16, 0], [100, 100]), [image("circle", "#FFE14DFF", False), {"type": "Animator", "controller": "LevelUpNumber"}], active=False, children=[
            label("levelUpText", "1", stretch(6, 6, 6, 6), 46, "#1E1A2EFF", bold=True, bestFit=True, minFontSize=16),
        ]),
    ])

LEVEL_UP_CONTROLLER = {"LevelUpNumber": {"states": {"NumberLevelUpAnim": {"length": 0.6, "tracks": [
    {"path": "", "property": "Scale", "keys": [[0, 0.4], [0.25, 1.35], [0.45, 0.95], [0.6, 1]]},
]}}}}

hype = {"parent": TAB, "objects": [hype_screen(), fame_screen()], "configure": [
    {"target": "GameUI", "type": "GameUIManager", "presUI": HYPE, "fameUI": FAME, "playerLevelUI": HOME + "/PlayerLevelBar",
     "resetInfoPopup": POP + "/ResetInfoPopup", "resetProgress1Popup": POP + "/ResetProgress1Popup",
     "resetProgress2Popup": POP + "/ResetProgress2Popup"},
]}
hype_popups = {"parent": POP, "objects": reset_popups()}
player_level = {"parent": HOME, "controllers": LEVEL_UP_CONTROLLER, "objects": [player_level_bar()]}

for name, doc in (("hype.json", hype), ("hype_popups.json", hype_popups), ("player_level.json", player_level)):
    with open(os.path.join(OUT, name), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
print("ok")
