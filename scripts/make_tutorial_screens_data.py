# Writes the scene data of the tutorial speaker, the tap-to-continue surface, the home avatar,
# the avatar picker, the notifications question and the settings popup
# (assets/scene1/tutorial.json, tutorial_home.json, settings_developer.json).
# Run: python3 scripts/make_tutorial_screens_data.py
import json, os
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "scene1")
POPUPS = "Canvas/PopupLayer"

import scene_parts
from scene_parts import obj, at, image

# Tutorial screens stretch by the whole-rectangle flag, not by insets.
def stretch():
    return {"stretch": True}

def text(t, size=40, color=None, align="MiddleCenter", bold=False, **kw):
    return scene_parts.text(t, size, color, align, bold, **kw)

def label(name, t, rect, size=40, color=None, align="MiddleCenter", bold=False, **kw):
    return scene_parts.label(name, t, rect, size, color, align, bold, **kw)

def click(target, method, arg=None):
    call = {"target": target, "method": method}
    if arg is not None: call["argument"] = arg
    return {"type": "Button", "onClick": [call]}

def button(name, caption, rect, target, method, color="#3DDC84", size=40, text_color=None, active=True):
    # The button picture is green itself; other colours go on a plain panel.
    sprite = "button" if color == "#3DDC84" else "panel"
    return obj(name, rect, [image(sprite, color, imageType="Sliced"), click(target, method)],
               [label("Label", caption, stretch(), size, text_color, bold=True)], active=active)

AVATARS = 31
def table(kind, gender, face=None):
    if face is None:
        return ["avatar_body_%s_%d" % (gender, i) for i in range(1, AVATARS + 1)]
    return ["avatar_face_%s_%s_%d" % (gender, face, i) for i in range(1, AVATARS + 1)]

def figure(name, size, hide_y=None, anchor=None):
    # One avatar figure, a body under a head, as a male and as a female holder. The box is
    # 1.24 widths tall: the head's chin overlaps the top of the body picture, where its neck is.
    height = round(size * 1.24)
    def holder(gender):
        g = "Male" if gender == "m" else "Female"
        return obj("Holder" + g, stretch(), children=[
            obj("Body", at([0.5, 0], [0, 0], [size, round(size * 0.62)], [0.5, 0]), [image(table("body", gender)[0], target=False)]),
            obj("Face", at([0.5, 1], [0, 0], [round(size * 0.8), round(size * 0.8)], [0.5, 1]),
                [image(table("face", gender, "neutral")[0], target=False)]),
        ], active=gender == "m")
    controller = {
        "type": "CharacterController",
        "bodyMale": table("body", "m"), "bodyFemale": table("body", "f"),
        "facesNeutralMale": table("face", "m", "neutral"), "facesHappyMale": table("face", "m", "happy"),
        "facesWinkMale": table("face", "m", "wink"),
        "facesNeutralFemale": table("face", "f", "neutral"), "facesHappyFemale": table("face", "f", "happy"),
        "facesWinkFemale": table("face", "f", "wink"),
        "characterHolderMale": "./HolderMale", "characterHolderFemale": "./HolderFemale",
        "maleBodyImage": "./HolderMale/Body", "maleFaceImage": "./HolderMale/Face",
        "femaleBodyImage": "./HolderFemale/Body", "femaleFaceImage": "./HolderFemale/Face",
    }
    if hide_y is not None: controller["hideYPos"] = hide_y
    # At rest the figure sits at local (0, 0): its bottom centre on its parent's.
    return obj(name, at([0.5, 0], [0, 0], [size, height], [0.5, 0]), [controller], [holder("m"), holder("f")])

def bubble(name, rect, size=40, pivot=None):
    return obj(name, rect, [image("panel", "#FFFFFF", imageType="Sliced", raycastTarget=False)], [
        obj("Text", {"stretch": [30, 30, 24, 24]}, [text("", size, "#1E1A2E", "MiddleCenter", raycastTarget=False)]),
    ])

# The speaker and its tap surface draw above every popup, the unbox overlay too: the add-ons
# tutorial talks over it.
ABOVE_POPUPS = {"type": "Canvas", "overrideSorting": True, "sortingOrder": 10}

def speaker():
    path = POPUPS + "/TutorialCharacter"
    return obj("TutorialCharacter", stretch(), [ABOVE_POPUPS, {
        "type": "TutorialCharacter",
        "character": "./Figure", "characterController": "./Figure/Avatar",
        "bubble": "./Bubble", "bubbleText": "./Bubble/Text", "tapToContinueLabel": "./TapToContinue",
        "fader": "./Fader", "miniCharacter": "Canvas/HomeLayer/HomeAvatar/Avatar",
    }], [
        obj("Fader", stretch(), [image("white", "#000000", False)], active=False),
        obj("Figure", at([0, 0], [260, 230], [460, 571], [0.5, 0]), children=[figure("Avatar", 460)]),
        bubble("Bubble", at([0.5, 0], [120, 900], [760, 380], [0.5, 0]), 40),
        label("TapToContinue", "Tap to continue", at([0.5, 0], [120, 840], [700, 60]), 38, "#FFE94A", bold=True,
              raycastTarget=False),
    ], active=False)

def screen_button():
    return obj("TutorialScreenButton", stretch(), [ABOVE_POPUPS, image("white", "#00000000"),
                                                   click("GameCore", "TutorialManager.ScreenButtonPressed")], active=False)

def popup_shell(name, comp, size, children, color="#262B4D"):
    return obj(name, stretch(), [comp], [
        obj("Fader", stretch(), [image("white", "#000000")]),
        obj("Holder", at([0.5, 0.5], [0, 0], size), [image("panel", color, imageType="Sliced")], children),
    ], active=False)

def picker():
    path = POPUPS + "/CharacterSelection"
    comp = {"type": "CharacterSelection", "fader": "./Fader", "holder": "./Holder",
            "miniCharacter": "Canvas/HomeLayer/HomeAvatar", "characterController": "./Holder/Preview/Avatar",
            "maleButton": "./Holder/MaleButton", "femaleButton": "./Holder/FemaleButton"}
    return popup_shell("CharacterSelection", comp, [920, 1400], [
        label("Title", "Choose your avatar", at([0.5, 1], [0, -50], [840, 90]), 60, "#F5B731", bold=True),
        obj("Stage", at([0.5, 1], [0, -170], [600, 760], [0.5, 1]), [image("panel", "#3B4275", imageType="Sliced", raycastTarget=False)]),
        obj("Preview", at([0.5, 1], [0, -210], [540, 670], [0.5, 1]), children=[figure("Avatar", 540)]),
        button("PrevButton", "<", at([0, 1], [90, -550], [130, 130], [0.5, 0.5]), path, "CharacterSelection.PrevCharButtonPressed", "#4C6FFF", 70),
        button("NextButton", ">", at([1, 1], [-90, -550], [130, 130], [0.5, 0.5]), path, "CharacterSelection.NextCharButtonPressed", "#4C6FFF", 70),
        button("MaleButton", "MALE", at([0.5, 0], [0, 250], [420, 110]), path, "CharacterSelection.MaleButtonPressed", "#3A7BD5"),
        button("FemaleButton", "FEMALE", at([0.5, 0], [0, 250], [420, 110]), path, "CharacterSelection.FemaleButtonPressed", "#E86FA8"),
        button("ConfirmButton", "CONFIRM", at([0.5, 0], [0, 80], [520, 130]), path, "CharacterSelection.ConfirmButtonPressed", "#3DDC84", 50),
    ])

def notifications():
    path = POPUPS + "/NotificationsPopup"
    comp = {"type": "NotificationsPopup", "fader": "./Fader", "holder": "./Holder"}
    return popup_shell("NotificationsPopup", comp, [880, 820], [
        label("Title", "Stay in the loop?", at([0.5, 1], [0, -50], [800, 90]), 60, "#F5B731", bold=True),
        obj("Bell", at([0.5, 1], [0, -170], [150, 150], [0.5, 1]), [image("msg_offline", target=False)]),
        label("Body", "May we tell you when your miners have filled up and your rewards are waiting?",
              at([0.5, 1], [0, -340], [800, 160], [0.5, 1]), 38),
        button("YesButton", "YES", at([0.5, 0], [-200, 70], [340, 130]), path, "NotificationsPopup.OnYesPressed", "#3DDC84", 50),
        button("NoButton", "NO", at([0.5, 0], [200, 70], [340, 130]), path, "NotificationsPopup.OnNoPressed", "#8A8FA8", 50),
    ])

def settings():
    path = POPUPS + "/SettingsPopup"
    comp = {"type": "SettingsPopup", "fader": "./Fader", "holder": "./Holder",
            "characterSelection": POPUPS + "/CharacterSelection", "cloudBackupPopup": POPUPS + "/CloudBackupPopup",
            "musicToggleText": "./Holder/Rows/SwitchRow1/MusicButton/Label", "soundToggleText": "./Holder/Rows/SwitchRow1/SoundButton/Label",
            "notificationToggleText": "./Holder/Rows/SwitchRow2/NotificationsButton/Label",
            "hapticToggleText": "./Holder/Rows/SwitchRow3/HapticButton/Label", "autotapperToggleText": "./Holder/Rows/SwitchRow2/AutoTapperButton/Label",
            "cloudBackupText": "./Holder/Rows/SwitchRow3/CloudBackupButton/Label", "playFabIDText": "./Holder/Rows/PlayFabId",
            "characterImage": "./Holder/AvatarButton/Face", "consentButton": "./Holder/Rows/ConsentButton",
            "hapticFeedbackButton": "./Holder/Rows/SwitchRow3/HapticButton", "resetConfirmHolder": "./Holder/ResetConfirm",
            "termsUrl": "https://glimmerfold.example/terms", "privacyUrl": "https://glimmerfold.example/privacy",
            "supportMail": "support@glimmerfold.example"}
    def toggle(name, method, color="#3B4275"):
        return pair_cell(button(name, "", at([0.5, 0.5], [0, 0], [430, 110]), path, "SettingsPopup." + method, color, 34))
    def pair_cell(b):
        # Both halves of a row ask for the same width; a hidden half leaves the other the row.
        b["components"].append({"type": "LayoutElement", "preferredWidth": 430})
        return b
    def pair(name, left, right):
        return obj(name, at([0.5, 1], [0, 0], [880, 110]), [
            {"type": "HorizontalLayoutGroup", "spacing": 20, "childControlWidth": True, "childControlHeight": True,
             "childForceExpandWidth": True, "childForceExpandHeight": True}], [left, right])
    def wide(name, caption, method, color):
        return button(name, caption, at([0.5, 1], [0, 0], [880, 110]), path, "SettingsPopup." + method, color, 38)
    avatar = obj("AvatarButton", at([0.5, 1], [0, -170], [880, 170]), [image("button", "#3B4275", imageType="Sliced"),
                                                                       click(path, "SettingsPopup.CharacterSelectionButtonPressed")], [
        obj("Face", at([0, 0.5], [90, 0], [140, 140]), [image("avatar_face_m_neutral_1", target=False)]),
        label("Label", "CHANGE AVATAR", at([0, 0.5], [250, 0], [560, 90], [0, 0.5]), 44, bold=True, align="MiddleLeft"),
    ])
    # The rows stack from the top (each anchored at the top, where the stack starts): a row the device or region hides leaves no hole.
    rows = obj("Rows", at([0.5, 1], [0, -360], [880, 1080], [0.5, 1]), [
        {"type": "VerticalLayoutGroup", "spacing": 20, "childAlignment": "UpperCenter", "childControlWidth": False,
         "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}], [
        pair("SwitchRow1", toggle("MusicButton", "MusicTogglePressed"), toggle("SoundButton", "SoundTogglePressed")),
        pair("SwitchRow2", toggle("NotificationsButton", "NotificationsTogglePressed"),
             toggle("AutoTapperButton", "AutotapperTogglePressed")),
        pair("SwitchRow3", toggle("CloudBackupButton", "CloudBackupButtonPressed"), toggle("HapticButton", "HapticTogglePressed")),
        label("PlayFabId", "", at([0.5, 1], [0, 0], [880, 50]), 30, "#B8C2CC"),
        wide("ConsentButton", "PRIVACY SETTINGS", "ConcentButtonPressed", "#4C6FFF"),
        pair("PageRow", pair_cell(button("TermsButton", "TERMS", at([0.5, 0.5], [0, 0], [430, 110]), path,
                                         "SettingsPopup.TermsButtonPressed", "#4C6FFF", 38)),
             pair_cell(button("PrivacyButton", "PRIVACY", at([0.5, 0.5], [0, 0], [430, 110]), path,
                              "SettingsPopup.PrivacyButtonPressed", "#4C6FFF", 38))),
        wide("FeedbackButton", "SEND FEEDBACK", "FeedbackButtonPressed", "#F08A24"),
        wide("ResetButton", "RESET GAME", "ResetGameButtonPressed", "#E04848"),
    ])
    confirm = obj("ResetConfirm", stretch(), [image("panel", "#14172B", imageType="Sliced")], [
        label("Question", "Erase the whole game?\nEvery miner, coin and gem is lost for good.", at([0.5, 0.5], [0, 160], [820, 220]), 46, bold=True),
        button("YesButton", "ERASE", at([0.5, 0.5], [-200, -80], [340, 130]), path, "SettingsPopup.ResetConfirmPressed", "#E04848", 48),
        button("NoButton", "KEEP", at([0.5, 0.5], [200, -80], [340, 130]), path, "SettingsPopup.ResetCancelPressed", "#3DDC84", 48),
    ], active=False)
    return popup_shell("SettingsPopup", comp, [960, 1560], [
        label("Title", "SETTINGS", at([0.5, 1], [0, -40], [800, 100]), 64, "#F5B731", bold=True),
        button("CloseButton", "X", at([1, 1], [-70, -70], [100, 100], [0.5, 0.5]), path, "SettingsPopup.OnCloseButtonPressed", "#E04848", 50),
        avatar,
        rows,
        label("Version", "Glimmerfold", at([0.5, 0], [0, 40], [860, 50]), 28, "#8A8FA8"),
        # The developer build's tools go here, under the reset question.
        obj("DeveloperLayer", stretch()),
        confirm,
    ])

def home_avatar():
    # The small avatar beside the coin, with its bubble; it slides down out of sight while the
    # speaker talks.
    return obj("HomeAvatar", at([1, 0], [-130, 232], [160, 198], [0.5, 0]), [
        {"type": "Character", "bubble": "./Bubble", "bubbleText": "./Bubble/Text", "characterController": "./Avatar"},
    ], [
        figure("Avatar", 160, -480),
        bubble("Bubble", at([0, 1], [20, 10], [600, 190], [1, 0]), 32),
    ])

def write(name, doc, header):
    with open(os.path.join(OUT, name), "w") as f:
        f.write(header)
        json.dump(doc, f, indent=1)
        f.write("\n")

HEADER = "// Written by scripts/make_tutorial_screens_data.py.\n"
write("tutorial_home.json", {"parent": "Canvas/HomeLayer", "objects": [home_avatar()], "configure": [
    {"target": "GameUI", "type": "GameUIManager", "miniCharacter": "Canvas/HomeLayer/HomeAvatar"},
]}, HEADER)
write("tutorial.json", {"parent": POPUPS, "objects": [picker(), notifications(), settings(), speaker(), screen_button()],
    "configure": [
        {"target": "GameUI", "type": "GameUIManager", "notificationsPopup": POPUPS + "/NotificationsPopup",
         "characterSelection": POPUPS + "/CharacterSelection"},
        {"target": "GameCore", "type": "TutorialManager", "characterSelection": POPUPS + "/CharacterSelection",
         "tutorialCharacter": POPUPS + "/TutorialCharacter", "screenButton": POPUPS + "/TutorialScreenButton",
         "miniCharacter": "Canvas/HomeLayer/HomeAvatar/Avatar", "notificationsPopup": POPUPS + "/NotificationsPopup",
         "offlineIncomeInfoPopup": POPUPS + "/OfflineInfoPopup"},
        {"target": "GameCore", "type": "CharacterHandler", "character": "Canvas/HomeLayer/HomeAvatar"},
    ]}, HEADER)

# The developer build's part of the settings popup: its panel and the button that opens it.
DEV = POPUPS + "/SettingsPopup"
def dev_button(name, caption, x, y, method, color="#4C6FFF"):
    return button(name, caption, at([0.5, 1], [x, y], [280, 90]), DEV, "SettingsPopup." + method, color, 28)
dev_rows = [
    ("AddMoney", "ADD MONEY", "DebugAddMoney"), ("AddMoney2", "ADD 1e33", "DebugAddMoney2"),
    ("MoneyTimesTen", "CASH x10", "MoneyTimesTen"), ("AddGems", "+1000 GEMS", "AddGems", "1000"),
    ("IncreaseHype", "HYPE RESET", "DebugIncreaseHype"), ("HypeTwenty", "HYPE = 20", "SetHypeTwentyButtonPressed"),
    ("HypePlus", "HYPE +1", "SetHypePlus1"), ("HypeMinus", "HYPE -1", "SetHypeMinus1"),
    ("GiftFiesta", "GIFT FIESTA", "DebugGiftFiesta"), ("AutoClicker", "AUTO TAPPER", "GiveAutoClicker"),
    ("RemoveAdsOff", "ADS BACK", "ResetRemoveAds"), ("PermasOff", "PERMAS OFF", "ResetAllPermas"),
    ("VehiclePerksOff", "PERKS OFF", "ResetVehiclePerksButtonPressed"), ("Lootboxes", "+3 BOXES", "AddLootboxes"),
    ("DailyReset", "NEW DAY", "EnableDailyReset"), ("CloudCopy", "TAKE CLOUD", "ResolveCloudConflict"),
    ("StarterBundle", "STARTER", "ActivateStarterBundle"), ("SuperchargeBundle", "SUPERCHARGE", "ActivateSuperchargeBundle"),
    ("ExpertBundle", "EXPERT", "ActivateExpertBundle"), ("JackpotBundle", "JACKPOT", "ActivateJackpotBundle"),
    ("PrevItem", "< ITEM", "PrevItem"), ("NextItem", "ITEM >", "NextItem"), ("PrevSet", "< SET", "PrevSet"),
    ("Leaderboard", "LEADERBOARD", "ShowLeaderboard"),
    ("SetDesert", "DESERT", "ShowSetDesert"), ("SetSuburbs", "SUBURBS", "ShowSetSuburbs"),
    ("SetModern", "MODERN", "ShowSetModernProperty"), ("SetLuxurious", "LUXURIOUS", "ShowSetLuxuriousProperty"),
    ("SetMansion", "MANSION", "ShowSetMansion"), ("SetEmpire", "EMPIRE", "ShowSetEmpire"),
    ("SetBeach", "BEACH", "ShowSetBeach"), ("SetSpace", "SPACE", "ShowSetSpaceCenter"),
    ("Reload", "RELOAD", "Reload"), ("ResetSkip", "RESET + SKIP", "ResetGameAndSkipTutorialsButtonPressed"),
]
def dev_button(row):
    name, caption, method = row[:3]
    b = button(name, caption, at([0.5, 1], [0, 0], [205, 84]), DEV, "SettingsPopup." + method,
               "#E04848" if name in ("ResetSkip", "PermasOff") else "#4C6FFF", 22)
    if len(row) > 3: b["components"][1]["onClick"][0]["argument"] = row[3]
    return b
panel_children = [label("HypeText", "HYPE: 0 ++", at([0.5, 1], [-150, -50], [560, 60]), 36, "#F5B731", bold=True),
                  label("SessionCash", "", at([0.5, 1], [250, -50], [300, 60]), 32),
                  obj("Buttons", at([0.5, 1], [0, -110], [880, 1200], [0.5, 1]), [
                      {"type": "GridLayoutGroup", "cellSize": [205, 84], "spacing": [20, 18], "constraint": "FixedColumnCount",
                       "constraintCount": 4, "childAlignment": "UpperCenter"}], [dev_button(row) for row in dev_rows])]
panel_children.append(button("AutoplayButton", "Start Autoplay", at([0.5, 0], [0, 40], [860, 100]), DEV,
                             "SettingsPopup.AutoplayButtonPressed", "#3DDC84", 34))
panel_children.append(button("CloseDev", "X", at([1, 1], [-70, -70], [100, 100], [0.5, 0.5]), DEV,
                             "SettingsPopup.HideDeveloperPanel", "#E04848", 50))
write("settings_developer.json", {"parent": DEV + "/Holder/DeveloperLayer", "objects": [
    button("DeveloperButton", "DEV", at([0, 1], [90, -70], [120, 90], [0.5, 0.5]), DEV, "SettingsPopup.ShowDeveloperPanel", "#8E2DB8", 34),
    obj("DeveloperPanel", stretch(), [image("panel", "#14172B", imageType="Sliced")], panel_children, active=False),
], "configure": [
    {"target": DEV, "type": "SettingsPopup", "debugButtonHolder": DEV + "/Holder/DeveloperLayer/DeveloperPanel",
     "debugHypeButtonText": DEV + "/Holder/DeveloperLayer/DeveloperPanel/HypeText",
     "debugHypeSessionCashText": DEV + "/Holder/DeveloperLayer/DeveloperPanel/SessionCash",
     "autoplayButtonText": DEV + "/Holder/DeveloperLayer/DeveloperPanel/AutoplayButton/Label"},
]}, "// The settings popup's developer panel; only the developer build loads it (through developer.json).\n" + HEADER)
