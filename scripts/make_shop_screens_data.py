# Writes the scene data of the Shop tab and its popups (assets/scene1/shop.json,
# shop_popups.json): one row shape for every catalogue row, named objects that the screens bind by
# name. Run: python3 scripts/make_shop_screens_data.py
import json, os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "scene1")
TAB = "Canvas/TabLayer"
POP = "Canvas/PopupLayer"
HOME = "Canvas/HomeLayer"
NAV = "Canvas/NavLayer/Nav"
S = TAB + "/ShopScreen"
LIST = S + "/ScrollView/contentHolder"
BUNDLES = LIST + "/BundleRows"

from scene_parts import obj, at, stretch, image, text, label, button

GREEN, BLUE, PURPLE, GREY, GOLD, MUTED = "#3CC84BFF", "#3F8CF0FF", "#B040E0FF", "#5A5F6EFF", "#FFE14DFF", "#A0A6BAFF"
ROW_BG = "#2B3350FF"

# ------------------------------------------------------------------ rows
def row(name, headline, body, icon, comp, buy_caption="", store=True, active=True, height=230):
    """A catalogue row: icon left, headline and text in the middle, the buy buttons right."""
    path = LIST + "/" + name
    fields = {"type": "ShopItem", "headline": "./headline", "itemText": "./itemText", "iconImage": "./icon",
              "buyWithMoneyButton": "./buyWithMoneyButton", "buyWithGemsButton": "./buyWithGemsButton",
              "realMoneyPriceText": "./buyWithMoneyButton/price", "gemPriceText": "./buyWithGemsButton/price",
              "purchasedImage": "./purchasedImage"}
    fields.update(comp)
    return obj(name, None, [image("panel_small", ROW_BG, False, imageType="Sliced"),
                            {"type": "LayoutElement", "preferredHeight": height}, fields], active=active, children=[
        obj("icon", at([0, 0.5], [26, 0], [170, 170], pivot=[0, 0.5]), [image(icon, None, False)]),
        label("headline", headline, at([0, 1], [216, -18], [480, 60], pivot=[0, 1]), 38, bold=True, align="MiddleLeft",
              bestFit=True, minFontSize=22),
        label("itemText", body, at([0, 1], [216, -82], [460, 130], pivot=[0, 1]), 28, "#D0D6E8FF", align="UpperLeft",
              wrap=True, richText=True, bestFit=True, minFontSize=18),
        obj("buyWithMoneyButton", at([1, 0.5], [-24, 0], [270, 110], pivot=[1, 0.5]),
            [image("button", GREEN, imageType="Sliced"), button(path, "ShopItem.OnBuyButtonPressed")], children=[
            label("price", buy_caption, stretch(10, 10, 6, 6), 40, bold=True, bestFit=True, minFontSize=20),
        ]),
        obj("buyWithGemsButton", at([1, 0.5], [-24, 0], [270, 110], pivot=[1, 0.5]),
            [image("button", PURPLE, imageType="Sliced"), button(path, "ShopItem.OnBuyButtonPressed")], active=False, children=[
            obj("gem", at([0, 0.5], [22, 0], [64, 64], pivot=[0, 0.5]), [image("gem", None, False)]),
            label("price", "", at([0, 0.5], [94, 0], [160, 80], pivot=[0, 0.5]), 42, bold=True, align="MiddleLeft"),
        ]),
        obj("purchasedImage", at([1, 1], [-14, -14], [70, 70], pivot=[1, 1]), [image("shop_purchased", None, False)], active=False),
    ])

def section(name, caption, color):
    return obj(name, None, [{"type": "LayoutElement", "preferredHeight": 96}], children=[
        obj("bar", at([0, 0.5], [0, -6], [14, 60], pivot=[0, 0.5]), [image("panel_small", color, False)]),
        label("Caption", caption, at([0, 0.5], [34, -6], [900, 70], pivot=[0, 0.5]), 46, bold=True, align="MiddleLeft"),
    ])

def gem_row(n, gems, tagline):
    icon = "reward_premiumgems_4" if n == 6 else "reward_gems_%d" % min(n - 1, 4)
    return row("Gems%d" % n, "%s GEMS" % "{:,}".format(gems), tagline, icon,
               {"isPurchaseItem": True, "itemType": "Gems", "storeID": "Gems%d" % n})

def perma_pair(name, pack, item_type, icon, store=True, price=0):
    comp = {"itemType": item_type, "isPurchaseItem": store}
    if pack: comp["packId"] = pack
    if not store: comp["priceInGems"] = price
    offer = dict(comp, purchasedUISibling=LIST + "/" + name + "Owned")
    owned = dict(comp, isPurchasedItem=True)
    return [row(name, "", "", icon, offer), row(name + "Owned", "", "", icon, owned)]

def boost_row(name, headline, body, icon, item_type, level, price):
    return row(name, headline, body, icon, {"itemType": item_type, "boostLevel": level, "priceInGems": price})

def deal_tile(name, headline, body, icon, item_type, price):
    path = LIST + "/" + name
    return obj(name, None, [image("panel_small", "#3A2E5AFF", False, imageType="Sliced"),
                            {"type": "LayoutElement", "preferredHeight": 230},
                            {"type": "DailyBoostDealItem", "itemType": item_type, "priceInGems": price, "priceText": str(price),
                             "gemPriceText": "./buyButton/price"}], active=False, children=[
        obj("icon", at([0, 0.5], [26, 0], [170, 170], pivot=[0, 0.5]), [image(icon, None, False)]),
        obj("badge", at([0, 1], [6, -6], [90, 90], pivot=[0, 1]), [image("shop_deal", None, False)]),
        label("headline", "DAILY DEAL: " + headline, at([0, 1], [216, -18], [500, 60], pivot=[0, 1]), 36, GOLD, bold=True,
              align="MiddleLeft", bestFit=True, minFontSize=20),
        label("itemText", body, at([0, 1], [216, -82], [460, 130], pivot=[0, 1]), 28, "#D0D6E8FF", align="UpperLeft", wrap=True,
              bestFit=True, minFontSize=18),
        obj("buyButton", at([1, 0.5], [-24, 0], [270, 110], pivot=[1, 0.5]),
            [image("button", PURPLE, imageType="Sliced"), button(path, "DailyBoostDealItem.OnBuyButtonPressed")], children=[
            obj("gem", at([0, 0.5], [22, 0], [64, 64], pivot=[0, 0.5]), [image("gem", None, False)]),
            label("price", "", at([0, 0.5], [94, 0], [160, 80], pivot=[0, 0.5]), 42, bold=True, align="MiddleLeft"),
        ]),
    ])

def plain_row(name, headline, body, icon, active=True, price=None):
    """A row of a section whose sale belongs to another screen: shown, not sold here."""
    children = [
        obj("icon", at([0, 0.5], [26, 0], [170, 170], pivot=[0, 0.5]), [image(icon, None, False)]),
        label("headline", headline, at([0, 1], [216, -18], [480, 60], pivot=[0, 1]), 38, bold=True, align="MiddleLeft"),
        label("itemText", body, at([0, 1], [216, -82], [460, 130], pivot=[0, 1]), 28, "#D0D6E8FF", align="UpperLeft", wrap=True),
    ]
    if price is not None:
        children.append(obj("buyButton", at([1, 0.5], [-24, 0], [270, 110], pivot=[1, 0.5]),
                            [image("panel_small", GREY, imageType="Sliced")], children=[
            obj("gem", at([0, 0.5], [22, 0], [64, 64], pivot=[0, 0.5]), [image("gem", None, False)]),
            label("price", str(price), at([0, 0.5], [94, 0], [160, 80], pivot=[0, 0.5]), 42, bold=True, align="MiddleLeft"),
        ]))
    return obj(name, None, [image("panel_small", ROW_BG, False, imageType="Sliced"), {"type": "LayoutElement", "preferredHeight": 230}],
               active=active, children=children)

def box_row(name, headline, body, icon, kind, price, box_id):
    """A box row: buys one box with gems and shows it on the unbox overlay; "?" shows the drop chances."""
    path = LIST + "/" + name
    return obj(name, None, [image("panel_small", ROW_BG, False, imageType="Sliced"), {"type": "LayoutElement", "preferredHeight": 230},
                            {"type": "LootboxShopUI", "Type": kind, "GemCost": price}], children=[
        obj("icon", at([0, 0.5], [26, 0], [170, 170], pivot=[0, 0.5]), [image(icon, None, False)]),
        label("headline", headline, at([0, 1], [216, -18], [400, 60], pivot=[0, 1]), 38, bold=True, align="MiddleLeft"),
        obj("infoButton", at([0, 1], [620, -14], [64, 64], pivot=[0, 1]), [image("circle", BLUE),
                                                                            button(path, "LootboxShopUI.OnInfoButtonPressed", str(box_id))], children=[
            label("Label", "?", stretch(), 40, bold=True)]),
        label("itemText", body, at([0, 1], [216, -82], [460, 130], pivot=[0, 1]), 28, "#D0D6E8FF", align="UpperLeft", wrap=True),
        obj("buyButton", at([1, 0.5], [-24, 0], [270, 110], pivot=[1, 0.5]),
            [image("button", PURPLE, imageType="Sliced"), button(path, "LootboxShopUI.BuyWithGems")], children=[
            obj("gem", at([0, 0.5], [22, 0], [64, 64], pivot=[0, 0.5]), [image("gem", None, False)]),
            label("price", str(price), at([0, 0.5], [94, 0], [160, 80], pivot=[0, 0.5]), 42, bold=True, align="MiddleLeft"),
        ]),
    ])

CHARACTERS = [("DELUXE", 250), ("SUPREME", 300), ("LIT", 350), ("SWAG", 400), ("EVIL GENIUS", 500), ("SPOOKY", 600),
              ("EL CRYPTO LOCO", 750), ("-", 900), ("SAVAGE", 1000)]

def list_rows():
    rows = [section("Bundle", "BUNDLES", GOLD)]
    # The bundle rows (shop_bundles.json) stack in here; each shows while it is on offer.
    rows.append(obj("BundleRows", None, [{"type": "VerticalLayoutGroup", "spacing": 14, "childAlignment": "UpperCenter",
                                          "childControlWidth": False, "childControlHeight": False,
                                          "childForceExpandWidth": False, "childForceExpandHeight": False}]))
    rows.append(section("Gems", "GEMS", "#F03CF0FF"))
    for n, gems, tagline in ((1, 50, "A handful of gems."), (2, 150, "A pouch of gems."), (3, 350, "A bag of gems."),
                             (4, 1000, "A chest of gems."), (5, 2200, "A vault of gems."), (6, 5000, "A mountain of gems.")):
        rows.append(gem_row(n, gems, tagline))
    rows.append(section("Addons", "ADD-ON BOXES", "#4CD2FFFF"))
    rows.append(box_row("NormalBoxRow", "NORMAL BOX", "One add-on, Common to Epic.", "shop_box_normal", "Normal", 15, 0))
    rows.append(box_row("EpicBoxRow", "EPIC BOX", "One add-on, Rare to Legendary.", "shop_box_epic", "Epic", 40, 1))
    rows.append(section("Permanents", "PERMANENT UPGRADES", GREEN))
    rows += perma_pair("AutoTapper", "7", "PermaAutoMining", "shop_autotapper_0")
    rows.append(row("OfflineLevels", "PERMANENT OFFLINE LEVELS", "Your miners' offline levels stay after every hype reset.",
                    "shop_offline", {"isPurchaseItem": True, "packId": "8", "itemType": "PermaOfflineLevel"}))
    rows += perma_pair("CryptoDoubler", "9", "PermaCoinBoostWithCash", "shop_cryptodoubler_0")
    rows += perma_pair("CryptoBoost", "", "PermaCoinBoostWithGems", "shop_cryptovalue_0", store=False, price=200)
    rows += perma_pair("DailyGems", "10", "MaxFreeGems", "shop_dailygems_0")
    rows.append(row("RemoveAds", "REMOVE ADS", "No more ads between your sessions, forever.", "shop_removeads",
                    {"isPurchaseItem": True, "packId": "11", "itemType": "PermaRemoveAds"}))
    rows.append(section("Characters", "PREMIUM CHARACTERS", "#FF7A2AFF"))
    for i, (name, price) in enumerate(CHARACTERS):
        rows.append(row("Character%d" % i, name, "", "shop_char_m_%d" % i,
                        {"itemType": "Character", "characterID": i, "priceInGems": price}))
    rows.append(section("Boosts", "BOOSTS", "#FFC93CFF"))
    boosts = [("InstantCash", "INSTANT CASH", "Hours of production paid at once.", "reward_cash_3", "InstantCash", 3, 20),
              ("TapBoost", "GOLDFINGER", "Every tap is worth far more for a while.", "reward_tap_3", "TapBoost", 3, 30),
              ("GenBoost", "MINER OVERLOAD", "All miners produce more for a while.", "reward_gen_3", "GenBoost", 3, 40),
              ("Gifts", "FAST AND FURIOUS", "A gift fiesta: the street fills with gift vehicles.", "reward_fiesta_3", "Gifts", 3, 50)]
    for name, headline, body, icon, kind, level, price in boosts:
        rows.append(boost_row(name + "Boost", headline, body, icon, kind, level, price))
    for name, headline, body, icon, kind, level, price in boosts:
        rows.append(deal_tile(name + "Deal", headline, body, icon, kind, max(1, price // 2)))
    # The casino's own section (shop_casino.json) follows its caption as the list's last row.
    rows.append(section("Casino", "CASINO", "#F05050FF"))
    return rows

def nav_button(name, caption, x, method, active=True):
    return obj(name, at([0, 1], [x, -118], [196, 84], pivot=[0, 1]),
               [image("panel_small", "#3A4270FF", imageType="Sliced"), button(S + "/NavBar", "ShopNavigationButtonUI." + method)],
               active=active, children=[label("Label", caption, stretch(6, 6, 4, 4), 28, bold=True, bestFit=True, minFontSize=16)])

def shop_screen():
    sections = {k: LIST + "/" + k for k in ("Bundle", "Gems", "Addons", "Permanents", "Characters", "Boosts", "Casino")}
    perma_items = [LIST + "/" + n for n in ("AutoTapper", "AutoTapperOwned", "OfflineLevels", "CryptoDoubler", "CryptoDoublerOwned",
                                             "CryptoBoost", "CryptoBoostOwned", "DailyGems", "DailyGemsOwned", "RemoveAds")] + \
                  [LIST + "/Character%d" % i for i in range(9)]
    fields = {"type": "ShopUi", "gemAmountText": "./GemCounter/gemAmountText", "gemCounterObject": "./GemCounter", "homeUI": HOME + "/Home",
              "purchaseCompletePopup": POP + "/PurchaseCompletePopup", "navIcon": NAV + "/ShopButton/Icon",
              "shopNavigationButtonUI": "./NavBar", "ShopScroller": "./ScrollView", "casinoUI": LIST + "/CasinoSection",
              "IconsDailyGemsSprites": ["shop_dailygems_%d" % i for i in range(5)],
              "IconsAutoTapperSprites": ["shop_autotapper_%d" % i for i in range(6)],
              "IconsCryptoDoublerSprites": ["shop_cryptodoubler_%d" % i for i in range(3)],
              "IconsCryptoValueSprites": ["shop_cryptovalue_%d" % i for i in range(5)],
              "IconsCharacters_w": ["shop_char_w_%d" % i for i in range(9)],
              "IconsCharacters_m": ["shop_char_m_%d" % i for i in range(9)],
              "dailyDealObjects": [LIST + "/" + n + "Deal" for n in ("InstantCash", "TapBoost", "GenBoost", "Gifts")],
              "boostObjects": [LIST + "/" + n + "Boost" for n in ("InstantCash", "TapBoost", "GenBoost", "Gifts")],
              "starterBundleItem": BUNDLES + "/StarterBundle", "superchargeBundleItem": BUNDLES + "/SuperchargeBundle",
              "expertBundleItem": BUNDLES + "/ExpertBundle", "jackpotBundleItem": BUNDLES + "/JackpotBundle",
              "permaShopBundles": [BUNDLES + "/PermaBundle%d" % i for i in (1, 2, 3)],
              "permaShopItems": perma_items}
    scroller = dict({"type": "ShopScroller", "ScrollRect": "./"}, **{k: v for k, v in sections.items()})
    nav = {"type": "ShopNavigationButtonUI", "SwitchToGemsButton": "./GemsButton", "SwitchToPermaBoostsButton": "./PermanentButton",
           "SwitchToBoostsButton": "./BoostsButton", "SwitchToAddonsButton": "./BoxesButton", "SwitchToCasinoButton": "./CasinoButton",
           "SwitchToBundlesButton": "./BundlesButton", "ShopScroller": S + "/ScrollView"}
    return obj("ShopScreen", stretch(20, 20, 410, 230), [fields], active=False, children=[
        obj("Background", stretch(), [image("panel", "#1E2340FF", False, imageType="Sliced")]),
        label("Title", "SHOP", at([0.5, 1], [0, -18], [400, 80], pivot=[0.5, 1]), 56, bold=True),
        obj("GemCounter", at([0, 1], [24, -22], [300, 76], pivot=[0, 1]), [image("panel_small", "#10142480", False, imageType="Sliced")], children=[
            obj("gem", at([0, 0.5], [10, 0], [60, 60], pivot=[0, 0.5]), [image("gem", None, False)]),
            label("gemAmountText", "0", at([0, 0.5], [80, 0], [210, 66], pivot=[0, 0.5]), 40, bold=True, align="MiddleLeft"),
        ]),
        obj("CloseButton", at([1, 1], [-16, -16], [90, 90], pivot=[1, 1]), [image("cross", "#FFFFFFFF"), button(S, "ShopUi.OnHideButtonPressed")]),
        obj("NavBar", stretch(), [nav], children=[
            nav_button("BundlesButton", "BUNDLES", 22, "SwitchToBundlesPressed", active=False),
            nav_button("CasinoButton", "CASINO", 22, "SwitchToCasinoPressed"),
            nav_button("GemsButton", "GEMS", 222, "SwitchToGemsPressed"),
            nav_button("BoxesButton", "BOXES", 422, "SwitchedToAddOnsPressed"),
            nav_button("PermanentButton", "PERMANENT", 622, "SwitchToPermaBoostsPressed"),
            nav_button("BoostsButton", "BOOSTS", 822, "SwitchToBoostsPressed"),
        ]),
        obj("ScrollView", stretch(10, 10, 220, 10), [image("panel_small", "#10142480"), {"type": "Mask"},
            {"type": "ScrollRect", "content": LIST, "horizontal": False, "vertical": True, "movementType": "Elastic"}, scroller], children=[
            obj("contentHolder", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0], "pos": [0, 0]},
                [{"type": "VerticalLayoutGroup", "padding": [12, 12, 12, 12], "spacing": 14, "childControlWidth": True,
                  "childControlHeight": True, "childForceExpandWidth": True, "childForceExpandHeight": False},
                 {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], children=list_rows()),
        ]),
    ])

# ------------------------------------------------------------------ popups
def popup_shell(name, comp, title, height, children, title_name="titleText"):
    return obj(name, stretch(), [comp], active=False, children=[
        obj("fader", stretch(), [image("fader", "#000000C0")]),
        obj("holder", at([0.5, 0.5], [0, 0], [900, height]), [image("panel", "#2B3350FF", imageType="Sliced")], children=[
            label(title_name, title, at([0.5, 1], [0, -34], [820, 80], pivot=[0.5, 1]), 52, bold=True, bestFit=True, minFontSize=24),
        ] + children),
    ])

def wide_button(name, caption, y, color, target, method, x=0, width=420, text_name="Label"):
    sprite = "panel_small" if color == GREY else "button"
    return obj(name, at([0.5, 0], [x, y], [width, 110], pivot=[0.5, 0]), [image(sprite, color, imageType="Sliced"), button(target, method)],
               children=[label(text_name, caption, stretch(10, 10, 4, 4), 38, bold=True, bestFit=True, minFontSize=18)])

PRODUCT_SETS = [("Gems%d" % n, "%s GEMS" % "{:,}".format(g), "reward_premiumgems_4" if n == 6 else "reward_gems_%d" % min(n - 1, 4))
                for n, g in ((1, 50), (2, 150), (3, 350), (4, 1000), (5, 2200), (6, 5000))] + [
    ("PermaOfflineLevels", "PERMANENT OFFLINE LEVELS", "shop_offline"),
    ("RemoveAds", "NO ADS", "shop_removeads"),
    ("DailyGemsDoubler", "DAILY GEMS DOUBLER", "shop_dailygems_0"), ("DailyGemsTripler", "DAILY GEMS TRIPLER", "shop_dailygems_1"),
    ("DailyGemsQuadrupler", "DAILY GEMS QUADRUPLER", "shop_dailygems_2"), ("DailyGemsSextupler", "DAILY GEMS SEXTUPLER", "shop_dailygems_3"),
    ("DailyGemsOctupler", "DAILY GEMS OCTUPLER", "shop_dailygems_4"),
    ("CryptoDoubler", "CRYPTO DOUBLER", "shop_cryptodoubler_0"), ("CryptoTripler", "CRYPTO TRIPLER", "shop_cryptodoubler_1"),
    ("CryptoQuadrupler", "CRYPTO QUADRUPLER", "shop_cryptodoubler_2")] + [
    ("AutoTapper%d" % (i + 1), t, "shop_autotapper_%d" % i) for i, t in enumerate(
        ["AUTO TAPPER", "MEGA AUTO TAPPER", "GIGA AUTO TAPPER", "ULTRA AUTO TAPPER", "DELUXE AUTO TAPPER", "PRIME AUTO TAPPER"])] + [
    ("PremiumSpin", "PREMIUM SPIN", "shop_casino"),
    ("StarterBundle", "STARTER BUNDLE", "shop_bundle"), ("SuperchargeBundle", "SUPERCHARGE BUNDLE", "shop_bundle"),
    ("ExpertBundle", "EXPERT BUNDLE", "shop_bundle"), ("JackpotBundle", "JACKPOT BUNDLE", "shop_bundle"),
    ("PermaBundle1", "SMALL PERMA BUNDLE", "shop_bundle"), ("PermaBundle2", "MEDIUM PERMA BUNDLE", "shop_bundle"),
    ("PermaBundle3", "BIG PERMA BUNDLE", "shop_bundle"),
    ("OnlyGems", "GEMS", "reward_gems_2")]

def purchase_complete():
    p = POP + "/PurchaseCompletePopup"
    comp = {"type": "PurchaseCompletePopup", "fader": "./fader", "holder": "./holder", "titleText": "./holder/titleText",
            "iconImage": "./holder/icon", "itemNameText": "./holder/itemNameText",
            "shopItemSets": [{"storeID": k, "itemName": n, "icon": i} for k, n, i in PRODUCT_SETS]}
    return popup_shell("PurchaseCompletePopup", comp, "PURCHASE COMPLETE", 760, [
        obj("glow", at([0.5, 1], [0, -130], [300, 300], pivot=[0.5, 1]), [image("circle", "#FFE14D40", False)]),
        obj("icon", at([0.5, 1], [0, -150], [260, 260], pivot=[0.5, 1]), [image("gem", None, False)]),
        label("itemNameText", "", at([0.5, 1], [0, -430], [820, 90], pivot=[0.5, 1]), 48, GOLD, bold=True, bestFit=True, minFontSize=22),
        wide_button("okButton", "GREAT!", 50, GREEN, p, "PurchaseCompletePopup.OnCloseButtonPressed"),
    ])

def not_enough_gems():
    p = POP + "/NotEnoughGemsPopup"
    return popup_shell("NotEnoughGemsPopup", {"type": "NotEnoughGemsPopup", "fader": "./fader", "holder": "./holder"}, "NOT ENOUGH GEMS", 700, [
        obj("icon", at([0.5, 1], [0, -140], [200, 200], pivot=[0.5, 1]), [image("reward_gems_1", None, False)]),
        label("bodyText", "You need more gems for this. Get some in the shop!", at([0.5, 1], [0, -360], [800, 130], pivot=[0.5, 1]), 38,
              "#E0E4F0FF", wrap=True),
        wide_button("cancelButton", "LATER", 50, GREY, p, "NotEnoughGemsPopup.OnCloseButtonPressed", x=-215, width=380),
        wide_button("shopButton", "GET GEMS", 50, PURPLE, p, "NotEnoughGemsPopup.OnOpenShop", x=215, width=380),
    ])

def free_gems_reached():
    p = POP + "/FreeGemsReachedPopup"
    comp = {"type": "FreeGemsReachedPopup", "fader": "./fader", "holder": "./holder", "gemAmountText": "./holder/gemAmountText",
            "buyButtonText": "./holder/buyButton/Label"}
    for level, title in enumerate(["DAILY GEMS DOUBLER", "DAILY GEMS TRIPLER", "DAILY GEMS QUADRUPLER", "DAILY GEMS SEXTUPLER",
                                   "DAILY GEMS OCTUPLER"], start=1):
        comp["dailyGems%dHeadline" % level] = title
        comp["dailyGems%dIcon" % level] = "shop_dailygems_%d" % (level - 1)
    return popup_shell("FreeGemsReachedPopup", comp, "DAILY FREE GEMS", 820, [
        obj("icon", at([0.5, 1], [0, -130], [180, 180], pivot=[0.5, 1]), [image("shop_dailygems_0", None, False)]),
        label("gemAmountText", "25/25", at([0.5, 1], [0, -320], [600, 90], pivot=[0.5, 1]), 64, GOLD, bold=True),
        label("bodyText", "You collected all the free gems of today.", at([0.5, 1], [0, -420], [800, 110], pivot=[0.5, 1]), 36,
              "#E0E4F0FF", wrap=True),
        wide_button("closeButton", "OK", 50, GREY, p, "FreeGemsReachedPopup.Hide", x=-250, width=300),
        wide_button("buyButton", "INCREASE", 50, PURPLE, p, "FreeGemsReachedPopup.OnOpenShop", x=170, width=460),
    ])

def store_confirm():
    p = POP + "/StoreConfirmDialog"
    comp = {"type": "StoreConfirmDialog", "fader": "./fader", "holder": "./holder", "productText": "./holder/productText",
            "priceText": "./holder/priceText"}
    return popup_shell("StoreConfirmDialog", comp, "CONFIRM PURCHASE", 640, [
        label("storeName", "LOCAL STORE", at([0.5, 1], [0, -112], [600, 44], pivot=[0.5, 1]), 28, MUTED, bold=True),
        label("productText", "", at([0.5, 1], [0, -180], [820, 80], pivot=[0.5, 1]), 46, bold=True, bestFit=True, minFontSize=20),
        label("priceText", "", at([0.5, 1], [0, -270], [600, 90], pivot=[0.5, 1]), 60, GOLD, bold=True),
        wide_button("cancelButton", "CANCEL", 50, GREY, p, "StoreConfirmDialog.OnCloseButtonPressed", x=-215, width=380),
        wide_button("confirmButton", "BUY", 50, GREEN, p, "StoreConfirmDialog.OnConfirmPressed", x=215, width=380),
    ])

def loader():
    return obj("StoreLoader", stretch(), [image("fader", "#000000A0")], active=False, children=[
        obj("spinner", at([0.5, 0.5], [0, 60], [160, 160]), [image("ring", "#FFFFFFFF", False)]),
        label("Label", "PLEASE WAIT", at([0.5, 0.5], [0, -80], [600, 70]), 40, bold=True),
    ])

def boost_hint():
    # The tutorial speaker says the hint; only the arrow to the Shop button is the hint's own.
    return obj("ShopBoostHint", stretch(), [{"type": "ShopBoostTutorial", "TutorialCharacter": "Canvas/PopupLayer/TutorialCharacter",
                                            "OpenShopTutorialArrow": "./arrow",
                                            "ShopBoostTutorialMessage": "Boost your income: the shop has boosts for gems!"}], children=[
        obj("arrow", at([0, 0], [60, 230], [96, 96]), [image("shop_arrowdown", GOLD, False)], active=False),
    ])

shop = {"parent": TAB, "objects": [shop_screen()], "parts": ["shop_popups.json"], "configure": [
    {"target": "GameUI", "type": "GameUIManager", "shopUI": S, "notEnoughGemsPopup": POP + "/NotEnoughGemsPopup",
     "freeGemsReachedPopup": POP + "/FreeGemsReachedPopup"},
    {"target": "GameCore", "type": "GlobalStoreHelper", "loader": POP + "/StoreLoader"},
]}
shop_popups = {"parent": POP, "objects": [boost_hint(), purchase_complete(), not_enough_gems(), free_gems_reached(), loader(), store_confirm()]}

for name, doc in (("shop.json", shop), ("shop_popups.json", shop_popups)):
    with open(os.path.join(OUT, name), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
print("ok")
