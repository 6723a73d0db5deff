/*
 * Builds a tree of nodes from a JSON scene file. TryLoad resolves the name and gets the parsed
 * file, then MakeTree works down from the root: the type picks a maker, the maker reads its own
 * keys, and the shared keys and the children follow. A SceneFault thrown on the way ends the whole
 * load, so the result is a complete tree or none. LoadScene puts an empty node in place of none.
 */
#include "platform/scene_loader.h"

#include <algorithm>
#include <map>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/scene_reader.h"
#include "platform/services/services.h"
#include "platform/widgets/button.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/list_view.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/text_field.h"

namespace platform {
namespace {

// Keys that several types share

Size ReadSize(SceneReader& keys, Size natural = {}) {
    // The natural size fills in for a side that is not given.
    return {keys.Length("width", natural.width), keys.Length("height", natural.height)};
}

// The middle that the insets leave of a picture.
Rect ReadSlice(SceneReader& keys, Size picture) {
    // The order is left, top, right, bottom. For a picture of 60 by 40, insets of 10, 5, 20, 5
    // leave a middle at (10, 5) that is 30 by 30.
    const std::vector<float> insets = keys.Numbers("slice", 4);
    const float left = insets[0], top = insets[1], right = insets[2], bottom = insets[3];
    // Insets that meet still leave a sliver to stretch.
    return {left, top, std::max(picture.width - left - right, 1.0F),
            std::max(picture.height - top - bottom, 1.0F)};
}

TextStyle ReadFont(SceneReader& keys) {
    TextStyle style;
    style.font = keys.Text("font", style.font);
    style.size = keys.Length("size", style.size);
    return style;
}

TextStyle ReadFontWithEffects(SceneReader& keys) {
    TextStyle style = ReadFont(keys);
    if (keys.Has("shadow")) {
        SceneReader shadow = keys.Object("shadow");
        style.shadowColor = shadow.HexColor("color", kBlack);
        style.shadowOffset = {shadow.Number("x"), shadow.Number("y")};
        shadow.Finish();
    }
    if (keys.Has("outline")) {
        SceneReader outline = keys.Object("outline");
        style.outlineColor = outline.HexColor("color", kBlack);
        // An outline object without a width gets 1; with no outline object the style keeps its own
        // default.
        style.outlineWidth = outline.Length("width", 1);
        outline.Finish();
    }
    return style;
}

Align ReadAlign(SceneReader& keys) {
    return keys.Choice<Align>("align",
                              {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}});
}

Direction ReadDirection(SceneReader& keys) {
    return keys.Choice<Direction>("direction",
                                  {{"vertical", Direction::Vertical}, {"horizontal", Direction::Horizontal}});
}

void ReadPicture(SceneReader& keys, Image& image) {
    // The picture must be set first, since the slice and the size below are both measured from it.
    image.SetImage(keys.Text("image"));
    if (keys.Has("slice")) image.SetSliced(ReadSlice(keys, image.GetPicture().GetSize()));
    // With neither key the image keeps the size it has; with one, the other side keeps its own.
    if (keys.Has("width") || keys.Has("height")) image.SetSize(ReadSize(keys, image.GetSize()));
}

void ReadWidget(SceneReader& keys, Widget& widget) {
    // Falls back on the widget's present setting, so what its type chose for touches survives an
    // absent key. The two flags below fall back on true instead.
    widget.SetTouchable(keys.Flag("touch", widget.IsTouchable()));
    widget.SetEnabled(keys.Flag("enabled", true));
    widget.SetBright(keys.Flag("bright", true));
}

// Runs after the maker. Tag and anchor fall back on the node's own values, so a sprite stays
// anchored at its centre unless the scene says otherwise. The other properties are set whether or
// not the key is there, so a maker that set one of them would see it overwritten.
void ReadNode(SceneReader& keys, Node& node) {
    node.SetName(keys.Text("name"));
    node.SetTag(keys.Integer("tag", node.Tag()));
    node.SetPosition({keys.Number("x"), keys.Number("y")});
    node.SetAnchor(keys.Pair("anchor", node.Anchor()));
    const Vec2 scale = keys.Pair("scale", {1, 1});
    node.SetScale(scale.x, scale.y);
    node.SetRotation(keys.Number("rotation"));
    node.SetZOrder(keys.Integer("z"));
    node.SetVisible(keys.Flag("visible", true));
    node.SetColor(keys.HexColor("color"));
    node.SetOpacity(keys.Integer("opacity", kOpaque));
}

// One maker for each type

NodePtr MakePlainNode(SceneReader& keys) {
    auto node = std::make_shared<Node>();
    node->SetSize(ReadSize(keys));
    return node;
}

NodePtr MakeSprite(SceneReader& keys) {
    const std::string image = keys.Text("image");
    auto sprite = std::make_shared<Sprite>(image);
    // Taken from a plain sprite, because the insets can be turned into a middle only once the
    // picture's size is known. A sliced sprite then replaces the plain one. A 30 by 30 picture
    // given only a width of 90 ends up 90 by 30.
    const Size natural = sprite->GetSize();
    if (keys.Has("slice")) sprite = std::make_shared<NineSlice>(image, natural, ReadSlice(keys, natural));
    sprite->SetSize(ReadSize(keys, natural));
    return sprite;
}

NodePtr MakeLabel(SceneReader& keys) {
    TextStyle style = ReadFontWithEffects(keys);
    style.align = ReadAlign(keys);
    Size box = ReadSize(keys);
    // Turns the width from a box into a limit: a box of 200 by 40 becomes a maxWidth of 200 and a
    // box of 0 by 40, so a long text shrinks. This has to happen before the style is moved into
    // the label.
    if (keys.Flag("fit")) style.maxWidth = std::exchange(box.width, 0);

    auto label = std::make_shared<Label>(keys.Text("text"), std::move(style));
    label->SetSize(box);
    label->SetVerticalAlign(keys.Choice<VerticalAlign>(
        "valign",
        {{"top", VerticalAlign::Top}, {"center", VerticalAlign::Center}, {"bottom", VerticalAlign::Bottom}}));
    return label;
}

NodePtr MakePanel(SceneReader& keys) {
    auto panel = std::make_shared<Panel>();
    ReadPicture(keys, *panel);
    panel->SetFill(keys.HexColor("fill", Panel::kNoFill));
    panel->SetClipping(keys.Flag("clip"));
    return panel;
}

NodePtr MakeImage(SceneReader& keys) {
    auto image = std::make_shared<Image>();
    ReadPicture(keys, *image);
    return image;
}

NodePtr MakeButton(SceneReader& keys) {
    auto button = std::make_shared<Button>();
    ReadPicture(keys, *button);
    button->SetPressedImage(keys.Text("pressed"));
    button->SetDisabledImage(keys.Text("disabled"));
    button->SetTitle(keys.Text("text"));
    button->SetTitleStyle(ReadFontWithEffects(keys));
    button->SetTitleColor(keys.HexColor("textColor"));
    return button;
}

NodePtr MakeCheckBox(SceneReader& keys) {
    // Starts without a box image, as ReadPicture sets it next by the same rules as for the other
    // images.
    auto box = std::make_shared<CheckBox>("", keys.Text("mark"));
    ReadPicture(keys, *box);
    box->SetChecked(keys.Flag("checked"));
    return box;
}

NodePtr MakeField(SceneReader& keys) {
    TextStyle style = ReadFont(keys);
    style.align = ReadAlign(keys);

    auto field = std::make_shared<TextField>(ReadSize(keys));
    field->SetStyle(std::move(style));
    field->SetPlaceholder(keys.Text("placeholder"));
    field->SetMasked(keys.Flag("password"));
    field->SetTextColor(keys.HexColor("textColor"));
    // Set only when given, so that the field's own colour stays otherwise; the same goes for the
    // length limit below.
    if (keys.Has("placeholderColor")) field->SetPlaceholderColor(keys.HexColor("placeholderColor"));
    if (keys.Has("maxLength")) field->SetMaxLength(static_cast<std::size_t>(keys.Length("maxLength")));
    return field;
}

NodePtr MakeScrollView(SceneReader& keys) {
    auto view = std::make_shared<ScrollView>(ReadSize(keys), ReadDirection(keys));
    view->SetInnerSize({keys.Length("innerWidth"), keys.Length("innerHeight")});
    return view;
}

NodePtr MakeListView(SceneReader& keys) {
    return std::make_shared<ListView>(ReadSize(keys), ReadDirection(keys), keys.Number("gap"));
}

// Makes a node and, by calling itself, everything below it. The same reader passes through the
// maker, ReadNode and ReadWidget, so each takes its share of one object's keys.
NodePtr MakeTree(SceneReader& keys) {
    using Maker = NodePtr (*)(SceneReader&);
    // An absent type is a fault, not a plain node.
    if (!keys.Has("type")) keys.Fail("type", "is absent");
    const Maker make = keys.Choice<Maker>("type", {
                                                      {"node", MakePlainNode},
                                                      {"sprite", MakeSprite},
                                                      {"label", MakeLabel},
                                                      {"panel", MakePanel},
                                                      {"image", MakeImage},
                                                      {"button", MakeButton},
                                                      {"checkbox", MakeCheckBox},
                                                      {"field", MakeField},
                                                      {"scroll", MakeScrollView},
                                                      {"list", MakeListView},
                                                  });
    NodePtr node = make(keys);
    ReadNode(keys, *node);
    if (auto* widget = dynamic_cast<Widget*>(node.get())) ReadWidget(keys, *widget);
    for (SceneReader& child : keys.Children()) node->Attach(MakeTree(child));
    // Waits until the rows are attached, each already complete with its size and its own children.
    if (auto* list = dynamic_cast<ListView*>(node.get())) list->StackRows();
    // Comes last, once every step above has read its keys.
    keys.Finish();
    return node;
}

// Files

Files& ResourceFiles() {
    return Engine::Get().GetServices().files;
}

// Parses each path once and keeps the result for the life of the process, so later changes on disk
// go unseen. The reference stays good because a std::map does not move its entries as it grows. A
// failed parse is not stored, so the next call tries again.
const Json& ParsedFile(const std::string& path) {
    static std::map<std::string, Json> parsed;
    if (const auto known = parsed.find(path); known != parsed.end()) return known->second;

    std::string error;
    const std::optional<Json> json = Json::ParseFile(path, &error);
    if (!json) throw SceneFault(error);
    // Returns the stored copy, since the local one ends with this call.
    return parsed[path] = *json;
}

// Null when the file is absent or faulty.
NodePtr TryLoad(std::string_view name) {
    const std::string path = ResourceFiles().Resolve(name);
    if (path.empty()) return nullptr;
    try {
        const Json& root = ParsedFile(path);
        SceneReader keys(root, root["name"].AsString("the root"));
        return MakeTree(keys);
    } catch (const SceneFault& fault) {
        // Nodes built before the fault are released as their pointers go out of scope. Other
        // exceptions pass through.
        Log("Faulty scene {}: {}", name, fault.what());
        return nullptr;
    }
}

}  // namespace

// Gives a node in every case, so callers need no null check. A faulty file is logged by TryLoad
// and then also reported as missing here.
NodePtr LoadScene(std::string_view name) {
    if (NodePtr scene = TryLoad(name)) return scene;
    ResourceFiles().ReportMissing(name);
    return std::make_shared<Node>();
}

bool SceneLoads(std::string_view name) {
    // Builds the full tree and drops it, so it finds the same faults as LoadScene. The parsed file
    // stays stored for a later load.
    return TryLoad(name) != nullptr;
}

}  // namespace platform
