#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Layout.h"

// Tall-screen adapters of single screen elements. Each takes its base value when created,
// applies itself then and again when the start-up logos make way for the game; applying twice
// gives the same result as applying once. All but iPhoneXSetActive leave their element as
// designed on a screen that is not tall. `translate` adds the tall-screen values to the base
// (true) or uses them as they are (false).

// The width-or-height match of the canvas's scaler.
class IPhoneXCanvas : public engine::ComponentOf<IPhoneXCanvas> {
public:
    float matchWidthOrHeight = 0.0f;
    bool overwriteForAndroid = false;
    float androidOverwrite = 0.0f;
    void ApplyRescaling();

protected:
    void Awake() override;
};

// The padding of the horizontal layout group on its object.
class IPhoneXLayoutGroup : public engine::ComponentOf<IPhoneXLayoutGroup> {
public:
    int offsetLeft = 0;
    int offsetRight = 0;
    int offsetTop = 0;
    int offsetBottom = 0;
    bool translate = false;
    engine::ui::Padding baseOffset;
    void ApplyRescaling();

protected:
    void Awake() override;
};

// The padding of the first vertical, horizontal or grid layout group on its object.
class iPhoneXLayoutGroupPadding : public engine::ComponentOf<iPhoneXLayoutGroupPadding> {
public:
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    bool translate = false;
    engine::ui::Padding baseOffset;
    void ApplyRescaling();

protected:
    void Awake() override;

private:
    engine::ui::LayoutGroup* Group() const;
};

// The element's anchored position.
class IPhoneXPosition : public engine::ComponentOf<IPhoneXPosition> {
public:
    float posX = 0.0f;
    float posY = 0.0f;
    bool translate = false;
    engine::Vector2 basePosition;
    void ApplyRescaling();

protected:
    void Awake() override;
};

// The element's size delta; a stretched element is left alone.
class IPhoneXRectSize : public engine::ComponentOf<IPhoneXRectSize> {
public:
    float sizeX = 0.0f;
    float sizeY = 0.0f;
    bool translate = false;
    bool stretched = false;
    engine::Vector2 baseSize;
    void ApplyRescaling();

protected:
    void Awake() override;
};

// Shows its object only on tall screens (WillSetActive true) or only on other screens (false).
class iPhoneXSetActive : public engine::ComponentOf<iPhoneXSetActive> {
public:
    bool WillSetActive = true;
    void ApplyRescaling();

protected:
    void Awake() override;
};
