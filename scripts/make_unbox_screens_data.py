# Writes the scene data of the unbox overlay and the drop-chance popup (assets/scene1/unbox.json):
# one box view per kind with its effects, the add-on card that slides in after an opening, and
# the animators the views drive by name. Run: python3 scripts/make_unbox_screens_data.py
import json, os

from scene_parts import obj, at, stretch, image, text, label, button

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "scene1")
POP = "Canvas/PopupLayer"
O = POP + "/AddonsUnboxOverlay"
D = POP + "/AddonDropChancePopup"
GREEN, PURPLE, GREY, GOLD, BLUE = "#3CC84BFF", "#B040E0FF", "#5A5F6EFF", "#FFE14DFF", "#3F8CF0FF"

KINDS = [("Normal", "NORMAL BOX", "#4CA8FFFF"), ("Epic", "EPIC BOX", "#E060FFFF"), ("Legendary", "LEGENDARY BOX", GOLD)]

def ring(name, color):
    return obj(name, at([0.5, 0.5], [0, 0], [560, 560]), [image("unbox_ring", color, False), {"type": "Animator", "controller": "UnboxRing"}],
               active=False)

def particles(name, color, count, size, speed, spread=180, gravity=300, life=(0.6, 1.4), y=0):
    return obj(name, at([0.5, 0.5], [0, y], [40, 40]), [
        {"type": "ParticleSystem", "sprite": "spark", "color": color, "particleSize": size, "burstCount": count,
         "maxParticles": count * 3, "speed": speed, "spread": spread, "gravity": gravity, "lifetime": list(life)}], active=False)

def box_view(index, kind, caption, color):
    path = O + "/Box%d" % (index + 1)
    sellable = kind != "Legendary"
    comp = {"type": "BoxUI", "Type": kind, "boxAnim": "./Box", "banner": "./banner", "infoText": "./infoText",
            "OpenButton": "./OpenButton",
            "RingExplosionBlue": "./RingBlue", "RingExplosionPurple": "./RingPurple", "RingExplosionGolden": "./RingGold",
            "SparkleParticlesBlue": "./SparkleBlue", "SparkleParticlesPurple": "./SparklePurple", "SparkleParticlesGold": "./SparkleGold",
            "LegendaryPrepareParticles": "./PrepareGold", "BlingParticlesPurple": "./BlingPurple", "BlingParticlesGold": "./BlingGold",
            "addonImage": "./Box/Addon", "colorImage1": "./Box/Halo", "colorImage2": "./Box/Beam", "bottomBoxImage": "./Box/Opened",
            "bottomSprites": ["unbox_open_%d" % q for q in range(4)], "LegendaryGlow": "./Glow",
            "BottomHolderAnimator": O + "/BottomHolder"}
    if sellable: comp["buyButton"] = "./buyButton"
    children = [
        obj("Glow", at([0.5, 0.5], [0, 60], [1000, 1000]), [image("unbox_glow", "#FFD84AFF", False)], active=False),
        ring("RingBlue", "#4CA8FFFF"), ring("RingPurple", "#E060FFFF"), ring("RingGold", "#FFD84AFF"),
        obj("Box", at([0.5, 0.5], [0, 0], [560, 560]), [{"type": "Animator", "controller": "UnboxBoxOpen"}], children=[
            obj("Beam", at([0.5, 0.5], [0, 200], [760, 760]), [image("unbox_glow", "#FFFFFF00", False)]),
            obj("Opened", at([0.5, 0.5], [0, 0], [560, 560]), [image("unbox_open_0", None, False)], active=False),
            obj("Body", at([0.5, 0.5], [0, 0], [560, 560]), [image("unbox_body_%d" % index, None, False)]),
            obj("Halo", at([0.5, 0.5], [0, 40], [300, 300]), [image("circle", "#FFFFFF66", False)]),
            obj("Addon", at([0.5, 0.5], [0, 40], [220, 220]), [image("addon_common", None, False)]),
            obj("Lid", at([0.5, 0.5], [0, 0], [560, 560]), [image("unbox_lid_%d" % index, None, False)]),
        ]),
        particles("PrepareGold", "#FFE14DFF", 40, 18, [80, 200], gravity=-120),
        particles("SparkleBlue", "#7CC8FFFF", 40, 26, [300, 700]),
        particles("SparklePurple", "#F08CFFFF", 60, 28, [300, 800]),
        particles("BlingPurple", "#FFFFFFFF", 24, 16, [150, 400], gravity=0),
        particles("SparkleGold", "#FFE14DFF", 90, 32, [350, 900]),
        particles("BlingGold", "#FFFFFFFF", 36, 18, [150, 450], gravity=0),
        label("banner", caption, at([0.5, 0.5], [0, 400], [900, 110]), 78, color, bold=True),
        label("infoText", "One Add-On inside. Open it to see which!", at([0.5, 0.5], [0, -330], [900, 70]), 36, "#D0D6E8FF"),
        obj("OpenButton", at([0.5, 0.5], [0, -450], [460, 130]), [image("button", GREEN, imageType="Sliced"),
                                                                  button(path, "BoxUI.OpenButtonPressed")], children=[
            label("Label", "OPEN", stretch(10, 10, 6, 6), 56, bold=True)]),
    ]
    if sellable:
        price = 15 if kind == "Normal" else 40
        children.append(obj("buyButton", at([0.5, 0.5], [0, -610], [460, 130]), [image("button", PURPLE, imageType="Sliced"),
                                                                                  button(O, "AddonsUnboxOverlay.BuyBoxButtonPressed")], children=[
            label("Label", "BUY", at([0, 0.5], [40, 0], [170, 100], pivot=[0, 0.5]), 52, bold=True, align="MiddleLeft"),
            obj("gem", at([0, 0.5], [210, 0], [76, 76], pivot=[0, 0.5]), [image("gem", None, False)]),
            label("price", str(price), at([0, 0.5], [296, 0], [150, 100], pivot=[0, 0.5]), 52, bold=True, align="MiddleLeft"),
        ]))
    return obj("Box%d" % (index + 1), at([0.5, 0.5], [0, 280], [900, 900]), [comp, {"type": "Animator", "controller": "UnboxIdle"}],
               active=False, children=children)

def bottom_holder():
    return obj("BottomHolder", at([0.5, 0], [0, 360], [1000, 640]), [{"type": "Animator", "controller": "UnboxBottomSlide"}],
               active=False, children=[
        obj("Panel", at([0.5, 0.5], [0, 0], [1000, 640]), [image("panel", "#141A30F0", False, imageType="Sliced")], children=[
            obj("Banner", at([0.5, 1], [0, -20], [860, 150], pivot=[0.5, 1]), [image("addon_banner_0", None, False)], children=[
                label("Name", "", stretch(110, 110, 20, 40), 50, "#1E1A2EFF", bold=True, bestFit=True, minFontSize=26)]),
            label("Quality", "", at([0.5, 1], [0, -180], [900, 70], pivot=[0.5, 1]), 46, bold=True, richText=True),
            label("Ability", "", at([0.5, 1], [0, -270], [900, 150], pivot=[0.5, 1]), 36, "#D0D6E8FF", wrap=True, richText=True,
                  bestFit=True, minFontSize=22),
            obj("OpenMoreButton", at([0.5, 0], [-235, 40], [440, 130], pivot=[0.5, 0]), [image("button", BLUE, imageType="Sliced"),
                                                                                         button(O, "AddonsUnboxOverlay.OnOpenMorePressed")], children=[
                label("Label", "OPEN MORE", stretch(10, 10, 6, 6), 48, bold=True, bestFit=True, minFontSize=24)]),
            obj("AssignButton", at([0.5, 0], [235, 40], [440, 130], pivot=[0.5, 0]), [image("button", GREEN, imageType="Sliced"),
                                                                                      button(O, "AddonsUnboxOverlay.OnAssignPressed")], children=[
                label("Label", "ASSIGN NOW", stretch(10, 10, 6, 6), 48, bold=True, bestFit=True, minFontSize=24)]),
        ]),
    ])

def overlay():
    comp = {"type": "AddonsUnboxOverlay", "box1": "./Box1", "box2": "./Box2", "box3": "./Box3", "closeButton": "./CloseButton",
            "openMoreButton": "./BottomHolder/Panel/OpenMoreButton", "assignButton": "./BottomHolder/Panel/AssignButton",
            "bottomHolder": "./BottomHolder",
            "BottomButtons": ["./BottomHolder/Panel/OpenMoreButton", "./BottomHolder/Panel/AssignButton"],
            "gemCounterObject": "./GemCounter", "gemAmountText": "./GemCounter/Amount",
            "AddonImage": "./Box1/Box/Addon", "banner_image": "./BottomHolder/Panel/Banner",
            "qualityText": "./BottomHolder/Panel/Quality", "addonNameText": "./BottomHolder/Panel/Banner/Name",
            "abilityText": "./BottomHolder/Panel/Ability", "craft_banner_sprites": ["addon_banner_%d" % r for r in range(4)],
            "gemPriceBox1": 15, "gemPriceBox2": 40}
    return obj("AddonsUnboxOverlay", stretch(), [comp], active=False, children=[
        obj("Fader", stretch(), [image("white", "#05060CEB")]),
        *[box_view(i, *k) for i, k in enumerate(KINDS)],
        bottom_holder(),
        obj("GemCounter", at([0, 1], [180, -80], [300, 90]), [image("panel_small", "#101424F0", False, imageType="Sliced")], children=[
            obj("gem", at([0, 0.5], [14, 0], [70, 70], pivot=[0, 0.5]), [image("gem", None, False)]),
            label("Amount", "0", at([0, 0.5], [94, 0], [196, 70], pivot=[0, 0.5]), 44, bold=True, align="MiddleLeft", bestFit=True,
                  minFontSize=20),
        ]),
        obj("CloseButton", at([1, 1], [-40, -150], [120, 120], pivot=[1, 1]), [image("panel_small", "#E04848FF", imageType="Sliced"),
                                                                              button(O, "AddonsUnboxOverlay.OnCloseButtonPressed")], children=[
            label("Label", "X", stretch(6, 6, 6, 6), 64, bold=True)]),
    ])

def chance_lines(name, lines, y):
    return label(name, "\n".join(lines), at([0.5, 1], [0, y], [760, 300], pivot=[0.5, 1]), 44, wrap=True, richText=True)

def drop_chance_popup():
    return obj("AddonDropChancePopup", stretch(), [{"type": "AddonDropChancePopup", "fader": "./Fader", "holder": "./Holder",
                                                     "text1_1": "./Holder/Normal", "text1_2": "./Holder/NormalChances",
                                                     "text2_1": "./Holder/Epic", "text2_2": "./Holder/EpicChances"}], active=False, children=[
        obj("Fader", stretch(), [image("fader", "#000000B0")]),
        obj("Holder", at([0.5, 0.5], [0, 0], [860, 760]), [image("panel", "#1C2240FF", False, imageType="Sliced")], children=[
            label("Title", "DROP CHANCES", at([0.5, 1], [0, -40], [760, 90], pivot=[0.5, 1]), 58, GOLD, bold=True),
            label("Normal", "NORMAL BOX", at([0.5, 1], [0, -150], [760, 80], pivot=[0.5, 1]), 48, "#4CA8FFFF", bold=True),
            chance_lines("NormalChances", ["<color=#00FFDA>Common</color>  70%", "<color=#3F8CFF>Rare</color>  20%",
                                           "<color=#E400FF>Epic</color>  10%"], -250),
            label("Epic", "EPIC BOX", at([0.5, 1], [0, -150], [760, 80], pivot=[0.5, 1]), 48, "#E060FFFF", bold=True),
            chance_lines("EpicChances", ["<color=#3F8CFF>Rare</color>  70%", "<color=#E400FF>Epic</color>  28%",
                                         "<color=#FFD700>Legendary</color>  2%"], -250),
            obj("CloseButton", at([0.5, 0], [0, 50], [380, 120], pivot=[0.5, 0]), [image("button", GREEN, imageType="Sliced"),
                                                                                   button(D, "AddonDropChancePopup.OnCloseButtonPressed")], children=[
                label("Label", "OK", stretch(10, 10, 6, 6), 52, bold=True)]),
        ]),
    ])

def track(path, prop, keys):
    return {"path": path, "property": prop, "keys": keys}

controllers = {
    # The closed box bobs gently while it waits; the view switches this off when it opens.
    "UnboxIdle": {"defaultState": "Idle", "states": {"Idle": {"length": 1.6, "loop": True, "tracks": [
        track("Box", "Scale", [[0, 1], [0.8, 1.04], [1.6, 1]])]}}},
    # Frozen on its first frame the box is closed; played, the lid flies off, the opened box and
    # the add-on rising out of it take over.
    "UnboxBoxOpen": {"states": {"BoxOpenAnim": {"length": 1.1, "tracks": [
        track("", "Scale", [[0, 1], [0.12, 1.12], [0.24, 0.94], [0.34, 1]]),
        track("Lid", "PositionY", [[0, 0], [0.2, 30], [0.6, 560]]),
        track("Lid", "Rotation", [[0, 0], [0.6, -28]]),
        track("Lid", "Alpha", [[0, 1], [0.4, 1], [0.6, 0]]),
        track("Body", "Active", [[0, 1], [0.22, 1], [0.23, 0]]),
        track("Opened", "Active", [[0, 0], [0.22, 0], [0.23, 1]]),
        track("Addon", "Scale", [[0, 0], [0.3, 0], [0.8, 1.15], [1.1, 1]]),
        track("Addon", "PositionY", [[0, 40], [0.3, 40], [0.8, 330], [1.1, 300]]),
        track("Halo", "Scale", [[0, 0], [0.3, 0], [0.9, 1.3], [1.1, 1.2]]),
        track("Halo", "PositionY", [[0, 40], [0.3, 40], [0.8, 330], [1.1, 300]]),
        track("Beam", "Alpha", [[0, 0], [0.25, 0], [0.5, 0.7], [1.1, 0.45]]),
    ]}}},
    "UnboxRing": {"defaultState": "Idle", "states": {
        "Idle": {"length": 0.01, "tracks": [track("", "Alpha", [[0, 0]])]},
        "Explode": {"length": 0.6, "tracks": [track("", "Scale", [[0, 0.2], [0.6, 1.9]]), track("", "Alpha", [[0, 1], [0.6, 0]])]},
        "Implosion": {"length": 0.75, "tracks": [track("", "Scale", [[0, 2.2], [0.75, 0.35]]), track("", "Alpha", [[0, 0], [0.3, 1], [0.75, 0.9]])]},
        "ExplodeBackwards": {"length": 0.7, "tracks": [track("", "Scale", [[0, 0.35], [0.7, 2.4]]), track("", "Alpha", [[0, 1], [0.7, 0]])]},
    }, "transitions": [{"to": "Explode", "trigger": "Explode"}, {"to": "Implosion", "trigger": "Implosion"},
                       {"to": "ExplodeBackwards", "trigger": "ExplodeBackwards"}]},
    # The card waits below the screen until a box opens, then slides up (higher on tall screens).
    "UnboxBottomSlide": {"defaultState": "Out", "states": {
        "Out": {"length": 0.01, "tracks": [track("Panel", "PositionY", [[0, -900]])]},
        "SlideIn": {"length": 0.5, "tracks": [track("Panel", "PositionY", [[0, -900], [0.4, 20], [0.5, 0]])]},
        "SlideInIphoneX": {"length": 0.5, "tracks": [track("Panel", "PositionY", [[0, -900], [0.4, 80], [0.5, 60]])]},
    }, "transitions": [{"to": "SlideIn", "trigger": "SlideIn"}, {"to": "SlideInIphoneX", "trigger": "SlideInIphoneX"}]},
}

doc = {"parent": POP, "controllers": controllers, "objects": [overlay(), drop_chance_popup()], "configure": [
    {"target": "GameUI", "type": "GameUIManager", "addonsUnboxOverlay": O, "addonDropChancePopup": D}]}

with open(os.path.join(OUT, "unbox.json"), "w") as f:
    f.write("// The unbox overlay and the drop-chance popup (written by scripts/make_unbox_screens_data.py).\n")
    json.dump(doc, f, indent=1)
    f.write("\n")
print("ok")
