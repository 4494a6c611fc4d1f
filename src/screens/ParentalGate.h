#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Layer.h"
#include "screens/ScaleFactors.h"

#include <functional>
#include <optional>

class ParentalGateButton;

// The gate before content outside the collection, for a grown-up to pass and a pre-reader not
// to pass by chance. Over the end screen: a darker veil, a panel and one marked button in a
// ring; a short spoken hint tells the grown-up to hold the button until the ring is full.
//
// A finger held on the button fills the ring in kHoldSeconds; then the gate closes and runs
// what it guards. A finger lifted or slid off the button early empties the ring and the gate
// waits. Any other touch (elsewhere, or a second finger) and the back key close the gate and
// nothing runs. While open it is modal: nothing under it takes a touch or the back key.
class ParentalGate : public engine::Layer, protected ScaleFactors {
  public:
    static constexpr double kHoldSeconds = 3;

    // `onPassed` runs once, after the gate has left its parent, when the hold completes.
    [[nodiscard]] static ParentalGate* create(std::function<void()> onPassed);
    ~ParentalGate() override;

    [[nodiscard]] ParentalGateButton* button() const { return button_; }
    // Removes the gate without running what it guards.
    void close();

    void onTouchesBegan(const engine::TouchSet& touches) override;
    void onTouchesMoved(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;
    void onTouchesCancelled(const engine::TouchSet& touches) override;
    void onBackKey() override;
    // Entering speaks the hint; leaving silences it.
    void onEnter() override;
    void onExit() override;

  private:
    ParentalGate() = default;
    bool initWithPassed(std::function<void()> onPassed);
    // The window's factors, not the node's own scale.
    using ScaleFactors::scaleX;
    using ScaleFactors::scaleY;

    void beginHold(int finger);
    void breakHold();
    void advanceHold(float dt);
    void pass();
    // A lifted or cancelled finger: the hold ends if it was the holding one.
    void liftFingers(const engine::TouchSet& touches);

    std::function<void()> onPassed_;
    ParentalGateButton* button_ = nullptr; // child
    std::optional<int> holdingFinger_;
    double heldSeconds_ = 0;
    unsigned hintHandle_ = 0;
};
