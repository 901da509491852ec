#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"

namespace testing_support {

// A silent audio back end that writes down every call, for tests to read. It also keeps the
// last volume set and the fade state per category name, as given.
class AudioRecorder : public engine::IAudioBackend {
public:
    struct Call {
        std::string op;    // "Play", "Stop", "PlayMusic", "SetCategoryVolume", "FadeOut", "FadeIn", "Define"
        std::string name;  // item or category
        float volume = 0.0f;
        float delay = 0.0f;
        float start = 0.0f;
        bool operator==(const Call&) const = default;
    };

    void Define(const std::string& item, const engine::SoundRecipe&) override { calls_.push_back({"Define", item}); }
    engine::AudioHandle Play(std::string_view item, float volume, float delay, float start) override {
        calls_.push_back({"Play", std::string(item), volume, delay, start});
        return {static_cast<int>(calls_.size())};
    }
    void Stop(std::string_view item) override { calls_.push_back({"Stop", std::string(item)}); }
    engine::AudioHandle PlayMusic(std::string_view item, float volume, float delay, float start) override {
        calls_.push_back({"PlayMusic", std::string(item), volume, delay, start});
        return {static_cast<int>(calls_.size())};
    }
    void SetCategoryVolume(std::string_view category, float volume) override {
        calls_.push_back({"SetCategoryVolume", std::string(category), volume});
        volumes_[std::string(category)] = volume;
    }
    void FadeOutCategory(std::string_view category, float seconds, float delay) override {
        calls_.push_back({"FadeOut", std::string(category), 0.0f, delay, seconds});
        fadedOut_[std::string(category)] = true;
    }
    void FadeInCategory(std::string_view category, float seconds) override {
        calls_.push_back({"FadeIn", std::string(category), 1.0f, 0.0f, seconds});
        fadedOut_[std::string(category)] = false;
    }

    const std::vector<Call>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }
    // Item names played, in order (Play and PlayMusic).
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const Call& call : calls_) {
            if (call.op == "Play" || call.op == "PlayMusic") names.push_back(call.name);
        }
        return names;
    }
    // The last volume set for the category; -1 when none was.
    float CategoryVolume(const std::string& category) const {
        const auto it = volumes_.find(category);
        return it != volumes_.end() ? it->second : -1.0f;
    }
    bool IsFadedOut(const std::string& category) const {
        const auto it = fadedOut_.find(category);
        return it != fadedOut_.end() && it->second;
    }

private:
    std::vector<Call> calls_;
    std::map<std::string, float> volumes_;
    std::map<std::string, bool> fadedOut_;
};

// Installs a fresh AudioRecorder as the audio back end for a test's lifetime.
class ScopedAudioRecorder {
public:
    ScopedAudioRecorder() : recorder_(std::make_shared<AudioRecorder>()), scope_(recorder_) {}
    AudioRecorder& operator*() { return *recorder_; }
    AudioRecorder* operator->() { return recorder_.get(); }

private:
    std::shared_ptr<AudioRecorder> recorder_;
    engine::ScopedAudioBackend scope_;
};

}  // namespace testing_support
