// A box that shows a mark while it is checked. A tap flips it before the touch handler hears of the release.
#pragma once

#include <string_view>

#include "platform/widgets/image.h"

namespace platform {

class CheckBox : public Image {
public:
    // The mark is drawn over the whole box.
    explicit CheckBox(std::string_view box = {}, std::string_view mark = {});

    bool IsChecked() const { return checked_; }
    void SetChecked(bool checked) { Change(checked_, checked); }

protected:
    void OnTouch(const Touch& touch) override;
    void Draw(DrawList& list) const override;
    NodePtr CloneSelf() const override;

private:
    Picture mark_;
    bool checked_ = false;
};

}  // namespace platform
