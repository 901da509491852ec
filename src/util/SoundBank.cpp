/*
 * Builds a table of named sound recipes and registers them with the audio layer. Blip fills in a
 * one-shot recipe and Loop extends it into a repeating one; Build lists every item through these
 * two, Items keeps the finished table, and DefineAll passes its entries to Audio::Define. A new
 * sound is therefore one more row in Build.
 */
#include "util/SoundBank.h"

#include "engine/audio/Audio.h"

namespace {

using engine::SoundRecipe;
using engine::Waveform;

// Sets only the five fields given here; sustain, attack and the loop flag keep SoundRecipe's own
// defaults. The notes come by value and are moved, so the recipe owns its list. A row that stops
// after the waveform gets slide 1 and volume 0.45.
SoundRecipe Blip(std::vector<float> notes, float seconds, Waveform wave, float slide = 1.0f, float volume = 0.45f) {
    SoundRecipe sound;
    sound.notes = std::move(notes);
    sound.noteSeconds = seconds;
    sound.waveform = wave;
    sound.pitchSlide = slide;
    sound.volume = volume;
    return sound;
}

// A steady hum that loops until the game stops it.
SoundRecipe Loop(std::vector<float> notes, float seconds, Waveform wave, float volume) {
    // The slide has to be spelled out because the volume comes after it in Blip's parameters. The
    // table rows that change only the volume pass 1.0f for the same reason.
    SoundRecipe sound = Blip(std::move(notes), seconds, wave, 1.0f, volume);
    sound.sustain = 0.7f;
    sound.attackSeconds = 0.02f;
    sound.loop = true;
    return sound;
}

// The trailing arguments of a row differ by helper: after the waveform, Blip takes slide and then
// volume, while Loop takes the volume directly. Thus 0.8f, 0.3f in a Blip row is slide 0.8 at
// volume 0.3, but 0.08f in a Loop row is a volume.
std::vector<SoundBank::Item> Build() {
    const Waveform sine = Waveform::Sine;
    const Waveform tri = Waveform::Triangle;
    const Waveform square = Waveform::Square;
    const Waveform noise = Waveform::Noise;

    SoundRecipe music = Loop({220.0f, 277.18f, 329.63f, 277.18f, 246.94f, 293.66f, 369.99f, 293.66f}, 0.5f, sine, 0.12f);
    // Replaces two values that Loop has just set: sustain drops from 0.7 to 0.3 and the attack
    // grows from 0.02 to 0.08 seconds. The loop flag stays on.
    music.sustain = 0.3f;
    music.attackSeconds = 0.08f;

    // The elements of a braced list are const, so the vector copies every recipe out of it. That
    // cost is paid once, since Items calls Build a single time.
    return {
        {"Click", Blip({1200.0f}, 0.04f, square, 0.8f, 0.3f)},
        {"BuyButton", Blip({660.0f, 880.0f}, 0.06f, tri)},
        {"OfflineUpgrade", Blip({523.25f, 659.25f, 783.99f}, 0.07f, tri)},
        {"MinerUnlock", Blip({392.0f, 523.25f, 659.25f, 783.99f}, 0.08f, sine)},
        {"NewCoinUnlock", Blip({523.25f, 783.99f, 1046.5f}, 0.12f, sine)},
        {"GemCollect", Blip({1318.5f, 1567.98f}, 0.07f, sine)},
        {"CashCollect", Blip({987.77f, 1174.66f}, 0.06f, tri)},
        {"ItemCollect", Blip({739.99f, 987.77f}, 0.08f, sine)},
        {"Notification", Blip({880.0f, 659.25f}, 0.1f, sine)},
        {"ProductionUpgradeBoost", Blip({440.0f}, 0.4f, tri, 2.0f)},
        {"CarDemolish", Blip({180.0f}, 0.3f, noise, 0.5f, 0.35f)},
        {"BikeEngine", Loop({95.0f}, 0.12f, square, 0.08f)},
        {"CarEngine", Loop({70.0f}, 0.15f, square, 0.08f)},
        {"CarEngineFiesta", Loop({82.0f, 98.0f}, 0.15f, square, 0.08f)},
        {"CoinTap", Blip({1567.98f}, 0.05f, sine, 1.2f, 0.35f)},
        {"GameplayLoop", music},
        {"NewItem", Blip({587.33f, 739.99f, 880.0f}, 0.1f, tri)},
        {"MessageIn", Blip({698.46f, 932.33f}, 0.07f, sine)},
        {"MessageOut", Blip({932.33f, 698.46f}, 0.07f, sine)},
        {"CasinoWin", Blip({523.25f, 659.25f, 783.99f, 1046.5f, 1318.5f}, 0.1f, square, 1.0f, 0.3f)},
        {"CasinoWinSmall", Blip({659.25f, 830.61f}, 0.09f, square, 1.0f, 0.3f)},
        {"CasinoCoin", Blip({2093.0f}, 0.05f, tri, 0.9f)},
        {"PrizeWheel", Loop({1400.0f}, 0.06f, square, 0.1f)},
        {"SlotSpin", Loop({300.0f, 340.0f}, 0.05f, tri, 0.12f)},
        {"ShopPurchase", Blip({783.99f, 1046.5f, 1567.98f}, 0.09f, sine)},
        {"AchievementUnlocked", Blip({440.0f, 554.37f, 659.25f, 880.0f}, 0.1f, tri)},
        {"TankEngine", Loop({48.0f}, 0.2f, square, 0.1f)},
        {"TankTap", Blip({110.0f}, 0.12f, noise, 0.7f, 0.3f)},
        {"FreeGemLimitReached", Blip({493.88f, 392.0f}, 0.15f, tri)},
        {"NotEnoughGems", Blip({220.0f, 174.61f}, 0.12f, square, 1.0f, 0.3f)},
        {"IceCreamTruck1", Blip({783.99f, 659.25f, 783.99f, 1046.5f}, 0.15f, sine)},
        {"IceCreamTruck2", Blip({659.25f, 587.33f, 523.25f, 587.33f}, 0.15f, sine)},
        {"Splat", Blip({400.0f}, 0.1f, noise, 0.3f, 0.35f)},
        {"Police", Loop({739.99f, 587.33f}, 0.35f, tri, 0.1f)},
        {"PoliceBeep", Blip({987.77f}, 0.08f, square, 1.0f, 0.3f)},
        {"CardFlip", Blip({2600.0f}, 0.03f, noise, 1.0f, 0.25f)},
        {"CardDrop", Blip({140.0f}, 0.08f, sine, 0.6f)},
        {"SkillPoint", Blip({1174.66f, 1479.98f}, 0.08f, tri)},
        {"RoadTrainHonk", Blip({233.08f, 233.08f}, 0.2f, square, 1.0f, 0.3f)},
        {"AssignAddon", Blip({587.33f, 880.0f}, 0.08f, sine)},
        {"UnassignAddon", Blip({880.0f, 587.33f}, 0.08f, sine)},
        {"CraftAddon", Blip({349.23f, 440.0f, 523.25f, 698.46f}, 0.08f, tri)},
        {"SwapAddon", Blip({659.25f, 523.25f, 659.25f}, 0.06f, sine)},
        {"RecycleAddon", Blip({523.25f}, 0.25f, tri, 0.5f)},
        {"OpenBox", Blip({300.0f}, 0.2f, noise, 2.0f, 0.3f)},
        {"OpenBoxBig", Blip({261.63f, 392.0f, 523.25f, 783.99f}, 0.12f, square, 1.0f, 0.3f)},
        {"BigOpenPre", Blip({130.81f}, 0.6f, tri, 3.0f)},
    };
}

}  // namespace

// The table is built on the first call rather than at program start, and the language guarantees
// that this happens once even with several threads. The returned reference stays valid until
// static objects are destroyed at exit.
const std::vector<SoundBank::Item>& SoundBank::Items() {
    static const std::vector<Item> items = Build();
    return items;
}

// Goes through the table in row order; each further call would define every item again.
void SoundBank::DefineAll() {
    for (const Item& item : Items()) engine::Audio::Define(item.name, item.sound);
}
