#!/usr/bin/env python3
"""Writes the vehicle kinds' street templates and the vehicle screens as scene data:
assets/scene1/vehicle_templates.json and assets/scene1/vehicle_popups.json."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "scene1"
TEMPLATES = "Canvas/HomeLayer/Street/Traffic/Templates"
POPUPS = "Canvas/PopupLayer"
KINDS = ["police", "tank", "bike", "icecream", "roadtrain"]
WHITE = "#FFFFFFFF"


def rect(pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchor": list(anchor), "pivot": list(pivot), "pos": list(pos), "size": list(size)}


def image(sprite, color=WHITE, **extra):
    return dict({"type": "Image", "sprite": sprite, "color": color, "raycastTarget": False}, **extra)


def text(value, size, color=WHITE, align="MiddleCenter", bold=False, wrap=False, rich=False):
    t = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color,
         "bestFit": True, "minFontSize": max(12, size // 2)}
    if bold:
        t["bold"] = True
    if wrap:
        t["wrap"] = True
    if rich:
        t["richText"] = True
    return t


def obj(name, r, components=(), children=(), active=True):
    o = {"name": name, "rect": r, "components": list(components), "children": list(children)}
    if not active:
        o["active"] = False
    return o


def button(name, r, target, method, label, color="#3CC84BFF", sprite="button", font=34, extra=()):
    return obj(name, r, [dict(image(sprite, color, imageType="Sliced"), raycastTarget=True),
                         {"type": "Button", "onClick": {"target": target, "method": method}}] + list(extra),
               [obj("Label", {"stretch": [8, 8, 4, 4]}, [text(label, font, bold=True)])])


# --------------------------------------------------------------------------------------------
# Street templates

def reward_icon(path):
    return obj("RewardUI", rect(), [{"type": "VehicleRewardUI", "rewardImage": path + "/RewardUI/Image"}],
               [obj("Image", rect((0, 1.6), (1.8, 1.8)), [image("reward_cash_0")])], active=False)


def tap_hint():
    return obj("TapHint", rect((0.3, 1.5), (0.9, 0.9)), [image("vehicle_tap_hint")])


def models(path, sprite_of, count=5, extra=lambda i: []):
    return [obj("Model%d" % i, {"stretch": True}, [image(sprite_of(i))], extra(i), active=False) for i in range(count)]


def vehicle(name, kind_type, size, table, children, fields=None, fiesta=True, perk_models=None):
    path = TEMPLATES + "/" + name
    perk_models = perk_models if perk_models is not None else ["Model%d" % i for i in range(5)]
    component = {"type": kind_type, "RewardUI": path + "/RewardUI", "TapCanvas": path + "/TapHint",
                 "VehicleRewardUIPrefab": path + "/RewardUI",
                 "PerkLevels": [path + "/" + m for m in perk_models], "UseForFiesta": fiesta,
                 "MaxSpeed": 14, "StartSpeed": 2.2,
                 "dropTable": [{"type": k, "level": l, "chance": c} for k, l, c in table]}
    component.update(fields or {})
    return obj(name, rect(size=size), [component, {"type": "BoxCollider2D", "size": list(size)}],
               children + [tap_hint(), reward_icon(path)])


def trailer(path, index, x):
    own = path + "/Truck%d" % index
    # The trailers follow the street's slope behind the tractor.
    return obj("Truck%d" % index, rect((x, 0.42 * x), (2.4, 1.5)),
               [image("vehicle_trailer"), {"type": "BoxCollider2D", "size": [2.4, 1.5]},
                {"type": "VehicleColliderReporter"}],
               [obj("Load", {"stretch": True}, [image("vehicle_trailer_load")]),
                obj("Icon", rect(), [{"type": "VehicleRewardUI", "rewardImage": own + "/Icon/Image"}],
                    [obj("Image", rect((0, 1.6), (1.6, 1.6)), [image("reward_cash_0")])], active=False)])


def road_train():
    name = "RoadTrain"
    path = TEMPLATES + "/" + name
    skins = []
    for skin in range(5):
        model = path + "/Model%d" % skin
        trailers = [trailer(model, i, 2.1 + 2.5 * (i - 1)) for i in (1, 2, 3)]
        extra = obj("ExtraContainer", rect(), [], [trailer(model + "/ExtraContainer", i, 2.1 + 2.5 * (i - 1)) for i in (4, 5)])
        skins.append(obj("Model%d" % skin, {"stretch": True}, [image("vehicle_tractor_%d" % skin)], trailers + [extra],
                         active=False))
    return vehicle(name, "MegaTruckVehicle", (1.8, 1.6), [("CASH", 0, 80), ("GEMS", 0, 20)], skins)


def ice_cream():
    name = "IceCream"
    path = TEMPLATES + "/" + name
    scoops = obj("Scoops", rect((0.25, 0.85), (1.2, 0.4)), [],
                 [obj("Scoop%d" % i, rect((-0.4 + 0.4 * i, 0), (0.4, 0.4)), [image("vehicle_scoop")]) for i in range(3)])
    extra = obj("ExtraScoop", rect((0.25, 1.2), (0.4, 0.4)), [image("vehicle_scoop", "#FFD0E8FF")], active=False)
    cherry = obj("Cherry", rect((0.25, 1.5), (0.35, 0.35)), [image("vehicle_cherry")], active=False)
    return vehicle(name, "IceCreamTruckVehicle", (3, 1.6), [("CASH", 1, 40), ("TAP", 1, 30), ("GEMS", 1, 30)],
                   models(path, lambda i: "vehicle_icecream_%d" % i) + [scoops, extra, cherry],
                   {"IceCreamHolder": path + "/Scoops", "ExtraScoop": path + "/ExtraScoop", "Cherry": path + "/Cherry"})


def templates():
    special = [("CASH", 1, 40), ("TAP", 1, 30), ("GEMS", 1, 30)]
    truck_path = TEMPLATES + "/BoxTruck"
    return {
        "parent": TEMPLATES,
        "objects": [
            vehicle("BoxTruck", "TruckVehicle", (3, 1.5),
                    [("CASH", 0, 50), ("CASH", 1, 20), ("GEMS", 0, 15), ("GEN", 0, 10), ("TAP", 0, 5)],
                    [obj("Model0", {"stretch": True}, [image("vehicle_truck")], active=False),
                     obj("Payload", {"stretch": True}, [image("vehicle_truck_loaded")], active=False)],
                    {"ModelPayload": truck_path + "/Payload"}, perk_models=["Model0"]),
            vehicle("Police", "PoliceCarVehicle", (3, 1.5), special,
                    models(TEMPLATES + "/Police", lambda i: "vehicle_police_%d" % i),
                    {"GetawayCar": TEMPLATES + "/Getaway"}),
            vehicle("Getaway", "GetawayVehicle", (3, 1.5), [("CASH", 1, 60), ("GEMS", 1, 40)],
                    [obj("Model0", {"stretch": True}, [image("vehicle_getaway")], active=False)], fiesta=False,
                    perk_models=["Model0"]),
            vehicle("Tank", "TankVehicle", (3.2, 1.6), [("CASH", 2, 100)],
                    models(TEMPLATES + "/Tank", lambda i: "vehicle_tank_%d" % i), {"Drone": TEMPLATES + "/Drone"}),
            vehicle("Drone", "DroneVehicle", (1.6, 1.2), [("CASH", 1, 70), ("GEMS", 1, 30)],
                    [obj("Model0", {"stretch": True}, [image("vehicle_drone")], active=False)], fiesta=False,
                    perk_models=["Model0"]),
            vehicle("Bike", "BikeVehicle", (2.2, 1.5), special,
                    models(TEMPLATES + "/Bike", lambda i: "vehicle_bike_%d" % i)),
            ice_cream(),
            road_train(),
        ],
    }


# --------------------------------------------------------------------------------------------
# Screens

DATA = POPUPS + "/VehicleUpgradeData"


def info_panel(path, name, vehicle_id, pos, active=True):
    own = path + "/" + name
    perks = []
    for i in range(4):
        perks.append(obj("Perk%d" % i, rect((0, -260 - 82 * i), (940, 76), anchor=(0.5, 1), pivot=(0.5, 1)),
                         [image("panel_small", "#1E2240FF", imageType="Sliced")],
                         [obj("Icon", rect((44, 0), (60, 60), anchor=(0, 0.5)), [image("vehicle_perk_empty")]),
                          obj("Name", rect((250, 0), (320, 60), anchor=(0, 0.5)), [text("", 28, bold=True, align="MiddleLeft")]),
                          obj("Info", rect((-260, 0), (500, 70), anchor=(1, 0.5)), [text("???", 21, "#E0E4F0FF", align="MiddleLeft", wrap=True)])]))
    loot = [obj("Loot%d" % i, rect((-300 + 70 * i, -640), (60, 60), anchor=(0.5, 1)), [image("reward_cash_0")], active=False)
            for i in range(5)]
    fields = {"type": "VehicleInfoPanel", "VehicleID": vehicle_id,
              "nameText": own + "/Name", "infoText": own + "/Info", "vehicleImage": own + "/VehicleImage",
              "upgradeHeadlineText": own + "/Headline", "characterUnlockText": own + "/CharacterUnlock",
              "lootImages": [own + "/Loot%d" % i for i in range(5)],
              "upgradeImages": [own + "/Perk%d/Icon" % i for i in range(4)],
              "upgradeNameTexts": [own + "/Perk%d/Name" % i for i in range(4)],
              "upgradeInfoTexts": [own + "/Perk%d/Info" % i for i in range(4)],
              "vehicleUpgradeData": DATA,
              "CycleVehicleSkinPreviousButton": own + "/Previous", "CycleVehicleSkinNextButton": own + "/Next",
              "characterImage": own + "/SelectCharacter/Portrait", "selectCharacterButton": own + "/SelectCharacter"}

    def cycle(button_name, x, step, label):
        return obj(button_name, rect((x, -120), (70, 90), anchor=(0.5, 1)),
                   [{"type": "CycleVehicleSkinButton", "CycleStep": step, "VehicleInfoPanel": own,
                     "buttonImage": own + "/" + button_name + "/Image"}],
                   [obj("Image", {"stretch": True},
                        [dict(image("panel_small", "#3A4270FF", imageType="Sliced"), raycastTarget=True),
                         {"type": "Button", "onClick": {"target": own + "/" + button_name, "method": "CycleVehicleSkinButton.ButtonPressed"}}],
                        [obj("Label", {"stretch": True}, [text(label, 40, bold=True)])])])

    return obj(name, rect(pos, (980, 690), anchor=(0.5, 1), pivot=(0.5, 1)),
               [image("panel", "#2B3350FF", imageType="Sliced"), fields],
               [obj("Name", rect((-250, -20), (420, 60), anchor=(0.5, 1), pivot=(0.5, 1)), [text("", 44, bold=True, align="MiddleLeft")]),
                obj("Info", rect((-250, -80), (420, 80), anchor=(0.5, 1), pivot=(0.5, 1)), [text("", 22, "#C9CCE0FF", align="MiddleLeft", wrap=True)]),
                obj("VehicleImage", rect((150, -120), (300, 150), anchor=(0.5, 1)), [image("vehicle_police_0")]),
                cycle("Previous", -30, -1, "<"), cycle("Next", 330, 1, ">"),
                obj("Headline", rect((-250, -225), (420, 40), anchor=(0.5, 1)), [text("", 28, "#FFD23FFF", bold=True, align="MiddleLeft", rich=True)]),
                obj("LootLabel", rect((-400, -640), (120, 40), anchor=(0.5, 1)), [text("LOOT", 26, "#FFD23FFF", bold=True)]),
                obj("CharacterUnlock", rect((230, -640), (500, 50), anchor=(0.5, 1)), [text("", 24, align="MiddleRight", rich=True)]),
                obj("SelectCharacter", rect((330, -640), (240, 70), anchor=(0.5, 1)),
                    [dict(image("button", "#3CC84BFF", imageType="Sliced"), raycastTarget=True),
                     {"type": "Button", "onClick": {"target": own, "method": "VehicleInfoPanel.OnSelectCharacterSkinPressed"}}],
                    [obj("Portrait", rect((-80, 0), (60, 60)), [image("vehicle_character_police_m")]),
                     obj("Label", rect((30, 0), (150, 60)), [text("DRIVER", 28, bold=True)])], active=False)]
               + loot + perks, active=active)


def info_popup():
    path = POPUPS + "/VehicleInfoPopup"
    content = path + "/holder/ScrollView/Content"
    order = [("Police", 0), ("Motorbike", 2), ("Icecream", 3), ("Roadtrain", 4), ("Tank", 1)]
    cards = [info_panel(content, "Panel" + n, vid, (0, -10 - 710 * i)) for i, (n, vid) in enumerate(order)]
    fields = {"type": "VehicleInfoPopup", "fader": path + "/fader", "holder": path + "/holder",
              "ScrollRect": path + "/holder/ScrollView", "ResetUpgradesButton": path + "/holder/ResetButton"}
    for n, _ in order:
        fields["vehicleInfoPanel" + n] = content + "/Panel" + n
    return obj("VehicleInfoPopup", {"stretch": [0, 0, 0, 0]}, [fields], [
        obj("fader", {"stretch": [0, 0, 0, 0]}, [dict(image("fader", "#000000C0"), raycastTarget=True)]),
        obj("holder", rect((0, 0), (1040, 1700)), [image("panel", "#1B2038FF", imageType="Sliced")], [
            obj("Title", rect((0, -30), (800, 80), anchor=(0.5, 1), pivot=(0.5, 1)), [text("VEHICLES", 56, bold=True)]),
            obj("ScrollView", {"stretch": [20, 20, 130, 170]},
                [{"type": "Mask"}, {"type": "ScrollRect", "content": content, "horizontal": False, "vertical": True,
                                    "movementType": "Elastic"}],
                [obj("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 3560],
                                 "pos": [0, 0]}, [], cards)]),
            button("ResetButton", rect((-180, 40), (420, 110), anchor=(0.5, 0), pivot=(0.5, 0)), path + "/holder/ResetButton",
                   "VehicleReskillButton.OnVehicleReskillButtonPressed", "RESKILL", "#E0303AFF",
                   extra=[{"type": "VehicleReskillButton"}]),
            button("CloseButton", rect((250, 40), (300, 110), anchor=(0.5, 0), pivot=(0.5, 0)), path,
                   "VehicleInfoPopup.OnClosePressed", "CLOSE", "#5A5F6EFF", "panel_small"),
        ]),
    ]) | {"_reskill": True}


def offer_card(overlay, name, x):
    own = overlay + "/holder/Content/" + name
    previews = [obj("Preview%d" % i, rect((-90 + 60 * i, 150), (48, 48), anchor=(0.5, 0)), [image("vehicle_perk_%s_%d" % ("police", i))],
                    active=False) for i in range(4)]
    return obj(name, rect((x, 40), (330, 1000)),
               [image("panel", "#2B3350FF", imageType="Sliced"),
                {"type": "SelectVehicleUpgradePanel", "headlineText": own + "/Headline", "upgradeNameText": own + "/UpgradeName",
                 "upgradeInfoText": own + "/UpgradeInfo", "vehicleImage": own + "/VehicleImage", "upgradeIcon": own + "/Icon",
                 "backgroundImage": own, "SkillPreviews": [own + "/Preview%d" % i for i in range(4)],
                 "vehicleUpgradeData": DATA, "vehicleUpgradeOverlay": overlay}],
               [obj("Headline", rect((0, -30), (300, 60), anchor=(0.5, 1), pivot=(0.5, 1)), [text("", 40, "#FFD23FFF", bold=True)]),
                obj("VehicleImage", rect((0, -190), (300, 150), anchor=(0.5, 1)), [image("vehicle_police_1")]),
                obj("Icon", rect((0, -360), (130, 130), anchor=(0.5, 1)), [image("vehicle_perk_police_0")]),
                obj("UpgradeName", rect((0, -470), (300, 70), anchor=(0.5, 1)), [text("", 32, bold=True, wrap=True)]),
                obj("UpgradeInfo", rect((0, -600), (290, 170), anchor=(0.5, 1)), [text("", 26, "#E0E4F0FF", wrap=True)])]
               + previews +
               [button("InfoButton", rect((0, 210), (200, 70), anchor=(0.5, 0)), own, "SelectVehicleUpgradePanel.OnInfoPressed",
                       "INFO", "#3A4270FF", "panel_small", 28),
                button("SelectButton", rect((0, 70), (280, 100), anchor=(0.5, 0)), own, "SelectVehicleUpgradePanel.OnSelectPressed",
                       "SELECT")])


def overlay():
    path = POPUPS + "/VehicleUpgradeOverlay"
    content = path + "/holder/Content"
    return obj("VehicleUpgradeOverlay", {"stretch": [0, 0, 0, 0]},
               [{"type": "VehicleUpgradeOverlay", "fader": path + "/fader", "holder": path + "/holder",
                 "panel1": content + "/Card1", "panel2": content + "/Card2", "panel3": content + "/Card3",
                 "contentAnimation": content, "vehicleImage": path + "/holder/PickedImage",
                 "vehicleNameText": path + "/holder/PickedName", "vehicleInfoPanel": path + "/holder/RevealCard"}],
               # The overlay has no panel of its own: its backdrop is solid enough that the home
               # screen and the nav bar read as behind it, not as controls beside the cards.
               [obj("fader", {"stretch": [0, 0, 0, 0]}, [dict(image("white", "#000000E6"), raycastTarget=True)]),
                obj("holder", {"stretch": [0, 0, 0, 0]}, [], [
                    obj("Title", rect((0, -140), (1000, 90), anchor=(0.5, 1), pivot=(0.5, 1)), [text("CHOOSE A VEHICLE PERK", 56, "#FFD23FFF", bold=True)]),
                    obj("Content", rect((0, 0), (1060, 1100)), [], [offer_card(path, "Card%d" % (i + 1), -350 + 350 * i) for i in range(3)]),
                    obj("PickedImage", rect((0, 430), (420, 210)), [image("vehicle_police_1")]),
                    obj("PickedName", rect((0, 250), (900, 80)), [text("", 52, bold=True)]),
                    info_panel(path + "/holder", "RevealCard", 0, (0, -820), active=False),
                    # Above the nav bar (220 high), which the backdrop dims but does not hide.
                    button("ContinueButton", rect((0, 260), (360, 110), anchor=(0.5, 0), pivot=(0.5, 0)), path,
                           "VehicleUpgradeOverlay.OnContinuePressed", "CONTINUE", "#5A5F6EFF", "panel_small"),
                ])], active=False)


def reskill():
    path = POPUPS + "/ConfirmVehicleReskill"
    return obj("ConfirmVehicleReskill", {"stretch": [0, 0, 0, 0]},
               [{"type": "ConfirmVehicleReskillUI", "fader": path + "/fader", "holder": path + "/holder",
                 "GemCostText": path + "/holder/ConfirmButton/Cost"}],
               [obj("fader", {"stretch": [0, 0, 0, 0]}, [dict(image("fader", "#000000C0"), raycastTarget=True)]),
                obj("holder", rect((0, 0), (900, 640)), [image("panel", "#2B3350FF", imageType="Sliced")], [
                    obj("Headline", rect((0, -40), (780, 80), anchor=(0.5, 1), pivot=(0.5, 1)), [text("RESKILL VEHICLES?", 52, bold=True)]),
                    obj("Body", rect((0, -150), (800, 200), anchor=(0.5, 1), pivot=(0.5, 1)),
                        [text("All 20 vehicle perks are reset so that you can earn them again.", 36, "#E0E4F0FF", wrap=True)]),
                    button("CancelButton", rect((-200, 50), (360, 110), anchor=(0.5, 0)), path,
                           "ConfirmVehicleReskillUI.OnCloseButtonPressed", "CANCEL", "#5A5F6EFF", "panel_small"),
                    obj("ConfirmButton", rect((200, 50), (360, 110), anchor=(0.5, 0)),
                        [dict(image("button", "#3CC84BFF", imageType="Sliced"), raycastTarget=True),
                         {"type": "Button", "onClick": {"target": path, "method": "ConfirmVehicleReskillUI.OnConfirmButtonPressed"}}],
                        [obj("Gem", rect((-60, 0), (60, 60)), [image("gem")]),
                         obj("Cost", rect((40, 0), (140, 70)), [text("50", 40, bold=True)])]),
                ])], active=False)


def popups():
    popup = info_popup()
    popup.pop("_reskill")
    popup["active"] = False
    return {
        "parent": POPUPS,
        "objects": [obj("VehicleUpgradeData", rect(), [{"type": "VehicleUpgradeData"}]), overlay(), popup, reskill()],
        "configure": [
            {"target": "GameUI", "type": "GameUIManager", "vehicleInfoPopup": POPUPS + "/VehicleInfoPopup",
             "vehicleUpgradeOverlay": POPUPS + "/VehicleUpgradeOverlay"},
            {"target": "Canvas/HomeLayer/Street", "type": "VehiclesManager",
             "SpawnableVehicles": [TEMPLATES + "/" + n for n in
                                   ("Truck", "Car", "BoxTruck", "Police", "Tank", "Bike", "IceCream", "RoadTrain")]},
        ],
    }


def write(name, document):
    (ROOT / name).write_text(json.dumps(document, indent=1) + "\n")


write("vehicle_templates.json", templates())
write("vehicle_popups.json", popups())
