#pragma once

// What the game core asks of the first-run tutorial. The tutorial component implements it; a
// core without one (the economy's tests and benchmarks) counts the tutorial as completed.
class IFirstRunTutorial {
public:
    virtual ~IFirstRunTutorial() = default;

    virtual void Init() = 0;
    virtual void StartTutorial() = 0;
    virtual bool IsTutorialCompleted() const = 0;
    // The developer switch at creation: mark every tutorial and tip as done.
    virtual void SkipTutorialsAtStart() = 0;
    // The level gates of the home hints.
    virtual bool CanGetFreeSpinNotification() const = 0;
    virtual bool CanGetDailyRewardNotification() const = 0;
    // The scripted quest the tutorial is at (stored; 1 after a fresh start).
    virtual int GetCurrentTutorialQuestID() const = 0;
    virtual void SetCurrentTutorialQuestID(int id) = 0;
    // The tutorial's reactions to a paid quest and to a closed quest popup.
    virtual void QuestCompleted() = 0;
    virtual void QuestClosed() = 0;
    // The gates of the street gifts, the tap boost and the gift fiesta; open without a tutorial.
    virtual bool PlayerCanGetGifts() const { return true; }
    virtual bool CanGetTapBoost() const { return true; }
    virtual bool CanGetGiftFiesta() const { return true; }
    // The coin was tapped (the script's tap step waits for it).
    virtual void CoinTapped() = 0;
    // A new world item arrived while its one-off tip was unseen.
    virtual void ShowNewItemTutorial() = 0;

protected:
    IFirstRunTutorial() = default;
    IFirstRunTutorial(const IFirstRunTutorial&) = default;
    IFirstRunTutorial& operator=(const IFirstRunTutorial&) = default;
};
