#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "norvane/UserConsentState.h"
#include "ui/StandardPopup.h"

// The two-page consent question. Page one asks; "no" turns to page two, which explains and asks
// to agree (or go back). The first decision is asked without a close button; the back key closes
// the popup only while its close button shows.
class ConsentPopup : public engine::ComponentOf<ConsentPopup, StandardPopup> {
public:
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::GameObject> contentHolder1;
    engine::Ref<engine::GameObject> contentHolder2;
    bool isInitialCall = false;

    using StandardPopup::Show;
    void Show(bool enableCloseButton);

    void YesButtonPressed();
    void NoButtonPressed();
    void AgreeButtonPressed();
    void BackButtonPressed();
    void PrivacyPolicyURLButtonPressed();
    void CloseButtonPressed();

    bool OnSecondPage() const;

protected:
    void LateUpdate() override;

private:
    void Decide(UserConsentStates state);
};
