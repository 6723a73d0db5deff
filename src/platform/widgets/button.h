// A touchable picture with a title. While it is pressed it zooms, and its children with it.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/text_block.h"
#include "platform/widgets/image.h"

namespace platform {

class Button : public Image {
public:
    // `disabled` is the look while the button is not bright, which a tab uses as its selected look. Without
    // the last two pictures the button darkens the first.
    explicit Button(std::string_view image = {}, std::string_view pressed = {},
                    std::string_view disabled = {});

    void SetPressedImage(std::string_view image) { Change(pressedPicture_, Picture(image)); }
    void SetDisabledImage(std::string_view image) { Change(disabledPicture_, Picture(image)); }

    // Centred, and shrunk to fit the button. It starts white, and is always white on the disabled picture.
    const std::string& Title() const { return title_.Text(); }
    void SetTitle(std::string title);
    void SetTitleStyle(TextStyle style);
    void SetTitleSize(float size);
    void SetTitleColor(Color color) { Change(titleColor_, color); }

    // It starts on.
    void SetPressedZoom(bool zooms) { zooms_ = zooms; }

    std::optional<std::string> VisibleText() const override { return Title(); }

protected:
    void OnTouch(const Touch& touch) override;
    void Draw(DrawList& list) const override;
    void ClipChildren(DrawList& list) const override;
    NodePtr CloneSelf() const override;

private:
    void SetPressed(bool pressed);
    bool ShowsDisabledPicture() const { return !IsBright() && disabledPicture_; }
    float CaptionOpacity() const;
    void DrawFace(DrawList& list) const;
    void DrawTitle(DrawList& list) const;

    Picture pressedPicture_;
    Picture disabledPicture_;
    TextBlock title_;
    Color titleColor_;
    bool zooms_ = true;
    bool pressed_ = false;
};

}  // namespace platform
