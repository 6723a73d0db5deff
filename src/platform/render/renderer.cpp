/*
 * Plays a draw list onto an SDL target, over the whole output or within given areas. Play() sets
 * up the view and the caches, then walks the list for each area, sets the clip and hands each
 * command that reaches the area to its Draw(). Most of these place the command's box as a Quad in
 * output pixels, fetch a texture of about that size and copy it or draw it as triangles. The view,
 * output size, area and clip are members that hold for the current step, so they must be set
 * before a Draw() reads them.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>
#include <utility>

#include <SDL_image.h>

#include "platform/render/resource_cache.h"
#include "platform/render/text_layout.h"

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kLargestText = kLargestBitmap - 64;  // leaves room for rounding
constexpr int kSheetIdleFrames = 30;
constexpr int kMostStretchedOutputs = 2;
// A round clip is known to the cache in this fraction of the picture's size.
constexpr float kEllipseSteps = 1024;

int Round(float value) {
    return static_cast<int>(std::lround(value));
}

Size ToSize(PixelSize size) {
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

SDL_Color Faded(Color color, const DrawCommand& command) {
    return {color.r, color.g, color.b, static_cast<Uint8>(Round(command.state.opacity * color.a))};
}

SDL_Vertex Vertex(Vec2 position, SDL_Color color, Vec2 texture = {}) {
    return {{position.x, position.y}, color, {texture.x, texture.y}};
}

// The round clip as an ellipse over the command's box, from the box's top left. All 0 for none.
std::array<int, 4> EllipseOver(const DrawCommand& command) {
    const auto& [center, radius] = command.state.roundClip;
    const std::optional<Transform> toLocal = command.state.transform.Inverse();
    // An all-zero result is the sign for no ellipse, also when the transform is flat and has no
    // inverse.
    if (!(radius > 0) || !toLocal) return {};
    const Rect& box = command.box;
    const Vec2 local = toLocal->Apply(center);
    const Vec2 radii{radius / command.state.transform.xAxis.Length(),
                     radius / command.state.transform.yAxis.Length()};
    const auto steps = [](float length, float whole) { return Round(length / whole * kEllipseSteps); };
    // Fractions of the box make the key the same at every scale: a circle of radius 50 in the
    // middle of a 100 by 100 box gives 0, 0, 1024, 1024. The vertical start counts down from
    // Top(), as local space runs upwards. At least 1 step keeps a tiny ellipse from reading as
    // none.
    return {steps(local.x - radii.x - box.x, box.width), steps(box.Top() - local.y - radii.y, box.height),
            std::max(1, steps(2 * radii.x, box.width)), std::max(1, steps(2 * radii.y, box.height))};
}

Rect EllipseInPixels(const std::array<int, 4>& ellipse, Size size) {
    const auto part = [&](int i, float whole) {
        return static_cast<float>(ellipse[i]) / kEllipseSteps * whole;
    };
    return {part(0, size.width), part(1, size.height), part(2, size.width), part(3, size.height)};
}

Rect FractionOf(const SDL_Rect& part, PixelSize whole) {
    const auto share = [](int length, int of) { return static_cast<float>(length) / static_cast<float>(of); };
    return {share(part.x, whole.width), share(part.y, whole.height), share(part.w, whole.width),
            share(part.h, whole.height)};
}

// One axis of a nine-slice: where its three bands begin and end, in the texture and in pixels on screen.
struct Bands {
    std::array<int, 4> from;
    std::array<float, 4> to;
};

// `begin` and `end` bound the middle, as fractions of the picture.
Bands SliceAxis(float begin, float end, int textureLength, float pictureLength, float boxLength) {
    const auto texture = static_cast<float>(textureLength);
    // The middle keeps at least one texel. Holding `first` below the length also keeps the lower
    // bound of the clamp from passing the upper.
    const int first = std::min(static_cast<int>(begin * texture), textureLength - 1);
    const int last = std::clamp(Round(end * texture), first + 1, textureLength);
    // In a box too small for them the two caps shrink alike.
    const auto caps = static_cast<float>(first + textureLength - last);
    // Caps keep the picture's own scale while they fit. With a texture and picture of 40, a middle
    // from 0.25 to 0.75 and a box of 100, the bands on screen are 0, 10, 90, 100. In a box of 10
    // the scale falls to 0.5 and the middle vanishes at 5.
    const float scale = std::min(std::round(pictureLength) / texture, boxLength / std::max(caps, 1.0F));
    const float middleBegin = std::round(static_cast<float>(first) * scale);
    const float middleEnd = boxLength - std::round(static_cast<float>(textureLength - last) * scale);
    // Rounding both caps up can make them overlap: two of 2.5 pixels in a box of 5 give a begin of
    // 3 and an end of 2. The larger is taken, so no band has a negative length.
    return {{0, first, last, textureLength}, {0, middleBegin, std::max(middleBegin, middleEnd), boxLength}};
}

}  // namespace

// A box on the output: its top-left corner and, as unit vectors, the ways in which its sides run.
struct Renderer::Quad {
    Vec2 corner;
    Vec2 right;
    Vec2 down;
    Size size;

    Vec2 At(float x, float y) const { return corner + right * x + down * y; }
    Vec2 Center() const { return At(size.width / 2, size.height / 2); }
    // Half a turn or a mirrored box does not count as turned, since its sides still run along the
    // axes. Copy() tests for those apart.
    bool IsTurned() const { return std::abs(right.y) > 1e-4F; }
    bool IsMirrored() const { return right.x * down.y < right.y * down.x; }
    Quad Part(const Rect& part) const { return {At(part.x, part.y), right, down, {part.width, part.height}}; }

    Quad Resized(Size newSize) const {
        return Part({(size.width - newSize.width) / 2, (size.height - newSize.height) / 2, newSize.width,
                     newSize.height});
    }

    // The box before it was turned about its centre.
    SDL_FRect Upright() const {
        // Worked out from the centre because `corner` is the picture's own top left, which half a
        // turn or a mirroring puts on another side of the box.
        const Vec2 topLeft = Center() - size.Center();
        if (IsTurned()) return {topLeft.x, topLeft.y, size.width, size.height};
        return {std::round(topLeft.x), std::round(topLeft.y), size.width, size.height};
    }

    // On whole pixels, so that a texture of the same size is copied without blur.
    Quad Snapped() const {
        Quad quad =
            Resized({std::max(1.0F, std::round(size.width)), std::max(1.0F, std::round(size.height))});
        // The extra 0.001 sends a corner that should lie on a half, but came out slightly below
        // it, the same way as an exact half: 10.4995 becomes 11.
        if (!IsTurned())
            quad.corner = {std::floor(quad.corner.x + 0.501F), std::floor(quad.corner.y + 0.501F)};
        return quad;
    }
};

Transform Letterbox(PixelSize output) {
    const Size size = ToSize(output);
    // The smaller ratio lets all of the design fit. A design of 100 by 50 on an output of 300 by
    // 100 would get scale 2 and 50 free pixels on either side. The y scale is negative because
    // world space runs upwards and the output downwards.
    const float scale = std::min(size.width / kDesignSize.width, size.height / kDesignSize.height);
    return Transform::Placement(kDesignSize.Center(), size.Center(), {scale, -scale}, 0);
}

SDL_Rect PixelsAround(const Rect& world, const Transform& view, PixelSize output) {
    // Snapping to pixels, a line's soft edges and a turned picture's border stay within this.
    constexpr float kRoom = 2;
    const Rect box = view.Bounds(world);
    if (box.IsEmpty()) return {};
    // Edges round outwards after the room is added, so a box from 10.4 to 20.2 takes the pixels
    // from 8 to 23, and are then held within the output.
    const int left = std::max(0, static_cast<int>(std::floor(box.x - kRoom)));
    const int top = std::max(0, static_cast<int>(std::floor(box.y - kRoom)));
    const int right = std::min(output.width, static_cast<int>(std::ceil(box.Right() + kRoom)));
    const int bottom = std::min(output.height, static_cast<int>(std::ceil(box.Top() + kRoom)));
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

Renderer::Renderer(SDL_Renderer& target, ResourceCache& resources)
    : target_(target), resources_(resources), textures_(target), stretched_(target) {
    SDL_SetRenderDrawBlendMode(&target_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // When the query fails the renderer counts as not software, and Copy() leaves all stretching
    // to SDL.
    software_ = SDL_GetRendererInfo(&target_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // Loading the decoders on first use is not safe while several threads decode.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

void Renderer::Render(const DrawList& list, Quality quality) {
    PixelSize output;
    SDL_GetRendererOutputSize(&target_, &output.width, &output.height);
    const SDL_Rect whole{0, 0, output.width, output.height};
    Play(list, quality, {&whole, 1}, true);
}

void Renderer::Render(const DrawList& list, Quality quality, std::span<const SDL_Rect> areas) {
    Play(list, quality, areas, false);
}

void Renderer::Play(const DrawList& list, Quality quality, std::span<const SDL_Rect> areas, bool whole) {
    // The size comes first since the view follows from it, and the view comes before the early
    // decoding, which uses it to pass over pictures that are clipped away.
    SDL_GetRendererOutputSize(&target_, &output_.width, &output_.height);
    view_ = Letterbox(output_);
    textures_.BeginFrame(quality == Quality::Live);
    decodeAhead_.Start(list, view_);
    draftAreas_.clear();
    // A command that crosses several areas is drawn once in each, cut to that area. Its reach may
    // then stand in draftAreas_ more than once.
    for (const SDL_Rect& area : areas) {
        area_ = area;
        SDL_SetRenderDrawColor(&target_, 0, 0, 0, kOpaque);
        if (whole) {
            SDL_RenderSetClipRect(&target_, nullptr);
            SDL_RenderClear(&target_);
        } else {
            SDL_RenderSetClipRect(&target_, &area_);
            // SDL's clear ignores the clip, so an area is filled instead. The black is opaque and
            // thus replaces the old pixels even with blending on.
            SDL_RenderFillRect(&target_, &area_);
        }
        for (const DrawCommand& command : list.Commands()) {
            const SDL_Rect reach = PixelsAround(Reach(command), view_, output_);
            // SetClip() comes last because it changes the target's clip, which a command that does
            // not reach the area has no need of.
            if (!SDL_HasIntersection(&reach, &area_) || !SetClip(command.state.clip)) continue;
            const int drafts = textures_.DraftsUsed();
            std::visit([&](const auto& shape) { Draw(shape, command); }, command.shape);
            // A count that moved means that this command was drawn with a draft. FramePainter
            // reads these areas to draw them again, even when the list stays the same.
            if (textures_.DraftsUsed() != drafts) draftAreas_.push_back(reach);
        }
    }
    // SDL may still hold queued drawing, so it is sent out before the caches end their frame. The
    // bitmaps decoded ahead can go now, as no Draw() is left to take one.
    SDL_RenderFlush(&target_);
    decodeAhead_.Finish();
    textures_.EndFrame(output_);
    stretched_.EndFrame(output_);

    // ShrinkPicture() sets the count to 0 on each use and that same frame makes it 1, so the sheet
    // goes at the end of the thirtieth frame after its last use. A final frame drops it at once.
    if (sheetFile_ && (quality == Quality::Final || ++sheetIdleFrames_ > kSheetIdleFrames)) {
        sheetFile_.reset();
        sheet_ = {};
    }
}

void Renderer::Draw(const DrawCommand::Fill& /*fill*/, const DrawCommand& command) {
    const SDL_Color color = Faded(command.color, command);
    const Quad quad = Place(command.box, command).Snapped();
    // SDL's rectangle fill knows only upright boxes, so a turned one becomes two triangles.
    if (quad.IsTurned()) {
        DrawTriangles(nullptr, {}, quad, color);
        return;
    }
    const SDL_FRect rect = quad.Upright();
    SDL_SetRenderDrawColor(&target_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(&target_, &rect);
}

void Renderer::Draw(const DrawCommand::Image& image, const DrawCommand& command) {
    Quad quad = Place(command.box, command).Snapped();
    const TextureLook look{.bordered = quad.IsTurned(), .ellipse = EllipseOver(command)};
    const Texture& texture = PictureTexture(*image.picture, quad.size, look);
    if (!texture.handle) return;
    const Size whole = ToSize(texture.pixels);
    const Size inner = ToSize(texture.size);
    // The texture may hold a border around the picture, so the box grows by the same share about
    // its centre. With 102 texels of which 100 are the picture, a box of 200 becomes 204 and the
    // picture itself still covers 200.
    quad = quad.Resized(
        {quad.size.width * whole.width / inner.width, quad.size.height * whole.height / inner.height});
    Copy(texture, nullptr, quad, Faded(command.color, command));
}

void Renderer::Draw(const DrawCommand::Sliced& sliced, const DrawCommand& command) {
    const Size points = sliced.picture->GetSize();
    // The texture is made for the picture at its own size, not for the box, so boxes of different
    // sizes under the same transform scale can share it.
    const Size pixels = Place(Rect::Of(points), command).size;
    const Texture& texture = PictureTexture(*sliced.picture, pixels);
    if (!texture.handle) return;
    const Quad quad = Place(command.box, command).Snapped();
    const SDL_Color color = Faded(command.color, command);
    const Rect& middle = sliced.middle;
    const Bands x = SliceAxis(middle.x / points.width, middle.Right() / points.width, texture.pixels.width,
                              pixels.width, quad.size.width);
    const Bands y = SliceAxis(middle.y / points.height, middle.Top() / points.height, texture.pixels.height,
                              pixels.height, quad.size.height);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const SDL_Rect from{x.from[column], y.from[row], x.from[column + 1] - x.from[column],
                                y.from[row + 1] - y.from[row]};
            const Rect to{x.to[column], y.to[row], x.to[column + 1] - x.to[column],
                          y.to[row + 1] - y.to[row]};
            // Bands without length are usual here: the middle ones vanish when the caps fill the
            // box.
            if (to.IsEmpty()) continue;
            // Turned one by one, the pieces would not meet.
            if (quad.IsTurned()) {
                DrawTriangles(texture.handle.get(), FractionOf(from, texture.pixels), quad.Part(to), color);
            } else {
                Copy(texture, &from, quad.Part(to), color);
            }
        }
    }
}

// A fan of triangles from the centre to the box's edge, one for each eighth of a turn.
void Renderer::Draw(const DrawCommand::Sector& sector, const DrawCommand& command) {
    const Quad quad = Place(command.box, command).Snapped();
    const Texture& texture = PictureTexture(*sector.picture, quad.size);
    if (!texture.handle) return;
    const SDL_Color color = Faded(command.color, command);
    const auto vertex = [&](Vec2 at) {
        // One point in fractions of the box serves as both position and texture coordinate, so the
        // picture stays still while the sector opens.
        return Vertex(quad.At(at.x * quad.size.width, at.y * quad.size.height), color, at);
    };
    const auto onEdge = [&](float eighths) {
        const float angle = std::copysign(eighths * kPi / 4, sector.turns);
        // Angle 0 points up, as y runs down on the output. Dividing by `reach` brings the longer
        // part of the ray to a half, which puts the point on the box's edge: one eighth to the
        // right lands on (1, 0), the top right corner.
        const Vec2 ray{std::sin(angle), -std::cos(angle)};
        const float reach = 2 * std::max(std::abs(ray.x), std::abs(ray.y));
        return vertex({0.5F + ray.x / reach, 0.5F + ray.y / reach});
    };
    SDL_SetTextureBlendMode(texture.handle.get(), SDL_BLENDMODE_BLEND);
    const float eighths = std::abs(sector.turns) * 8;
    // Each corner of the box falls on a whole eighth, so no triangle cuts one off. For 0.3 of a
    // turn there are 2.4 eighths, drawn as 0 to 1, 1 to 2 and 2 to 2.4.
    for (int i = 0; static_cast<float>(i) < eighths; ++i) {
        const auto begin = static_cast<float>(i);
        const std::array triangle{vertex({0.5F, 0.5F}), onEdge(begin), onEdge(std::min(begin + 1, eighths))};
        SDL_RenderGeometry(&target_, texture.handle.get(), triangle.data(), triangle.size(), nullptr, 0);
    }
}

// The cache knows a text's size by its font size, in the typeface's steps.
void Renderer::Draw(const DrawCommand::Text& text, const DrawCommand& command) {
    const TextLayout& layout = *text.layout;
    const Quad quad = Place(command.box, command);
    const Vec2 scale{quad.size.width / layout.size.width, quad.size.height / layout.size.height};
    const float stepsPerScale = layout.style.size * Typeface::kStepsPerPixel;
    const float longestSide = std::max(layout.size.width, layout.size.height) + 2 * layout.Margin();
    const auto sizeAt = [&](float wanted) {
        // The width carries the font size in steps and the height is a constant 1, so neither is a
        // measure of the bitmap. The limit on the scale keeps the longest side, margins included,
        // within the largest bitmap.
        return PixelSize{Round(std::min(wanted, kLargestText / longestSide) * stepsPerScale), 1};
    };
    const PixelSize wanted = sizeAt(std::max(scale.x, scale.y));
    // Below a font size of one pixel nothing is drawn.
    if (wanted.width < Typeface::kStepsPerPixel) return;

    // The colour is drawn into the texture and is part of its key. The alpha is left out and
    // applied in the copy, so a fading text keeps its texture.
    const Color color{command.color.r, command.color.g, command.color.b};
    const auto rasterize = [&](PixelSize size) {
        const Typeface& typeface = resources_.GetTypeface(layout.style.font);
        return RasterizeText(layout, typeface, static_cast<float>(size.width) / stepsPerScale, color);
    };
    // The second size is the one that the text has when no node scales it.
    const Texture& texture = textures_.Get({layout.id, std::bit_cast<std::uint32_t>(color)}, wanted,
                                           sizeAt(view_.xAxis.x), std::cref(rasterize));
    if (!texture.handle) return;

    // Within a step of the size that it was made for, a text is copied pixel for pixel.
    const auto stretch = [&](float drawn) {
        const float steps = drawn * stepsPerScale;
        const auto made = static_cast<float>(texture.size.width);
        // A texture made at 120 steps is copied as it is for 120.6 steps, and enlarged by 1.5 for
        // 180.
        return std::abs(steps - made) < 1 ? 1 : steps / made;
    };
    const Size pixels = ToSize(texture.pixels);
    Copy(texture, nullptr,
         quad.Resized({pixels.width * stretch(scale.x), pixels.height * stretch(scale.y)}).Snapped(),
         Faded({.a = command.color.a}, command));
}

// Three strips along the line, of which the outer two fade out over a pixel.
void Renderer::Draw(const DrawCommand::Line& /*line*/, const DrawCommand& command) {
    const Quad quad = Place(command.box, command);
    const SDL_Color solid = Faded(command.color, command);
    const SDL_Color clear{solid.r, solid.g, solid.b, 0};
    // A line thinner than a pixel is drawn one pixel wide, as it would otherwise have no solid
    // strip.
    const float width = std::max(quad.size.height, 1.0F);
    // For a width of 3 these are -0.5, 0.5, 2.5 and 3.5, so that the fade is half done right at
    // the true edges, 0 and 3.
    const std::array across{-0.5F, 0.5F, width - 0.5F, width + 0.5F};
    std::array<SDL_Vertex, 8> vertices{};
    for (std::size_t i = 0; i < across.size(); ++i) {
        const SDL_Color color = i == 0 || i == 3 ? clear : solid;
        vertices[2 * i] = Vertex(quad.At(0, across[i]), color);
        vertices[2 * i + 1] = Vertex(quad.At(quad.size.width, across[i]), color);
    }
    // Even vertices lie at the line's start and odd ones at its end. Every six indices join two
    // neighbouring pairs into one strip.
    constexpr std::array kTriangles{0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4, 4, 5, 6, 5, 7, 6};
    SDL_RenderGeometry(&target_, nullptr, vertices.data(), vertices.size(), kTriangles.data(),
                       kTriangles.size());
}

Renderer::Quad Renderer::Place(const Rect& box, const DrawCommand& command) const {
    const Transform transform = view_ * command.state.transform;
    const Vec2 scale{transform.xAxis.Length(), transform.yAxis.Length()};
    // Local space runs upwards, so its Top() edge holds the top-left corner, and `down` is the y
    // axis turned round: at a view scale of 2 that axis is (0, -2), and down becomes (0, 1).
    return {transform.Apply({box.x, box.Top()}),
            transform.xAxis * (1 / scale.x),
            transform.yAxis * (-1 / scale.y),
            {box.width * scale.x, box.height * scale.y}};
}

// False when not a pixel is left.
bool Renderer::SetClip(const Rect& world) {
    const Rect box = view_.Bounds(world);
    // Rounds the edges and not the size, so clips that share an edge meet without a gap: 10.4 to
    // 20.6 becomes 10 to 21. The result stays in clip_ for CopyStretched().
    const SDL_Rect clip{Round(box.x), Round(box.y), Round(box.Right()) - Round(box.x),
                        Round(box.Top()) - Round(box.y)};
    if (!SDL_IntersectRect(&clip, &area_, &clip_)) return false;
    SDL_RenderSetClipRect(&target_, &clip_);
    return true;
}

// A texture is never larger than its picture: enlarging is left to the renderer.
const Texture& Renderer::PictureTexture(const PictureSource& picture, Size pixels, TextureLook look) {
    const auto sizeAt = [&](float width, float height) {
        // The clamp needs a picture of at least one pixel each way, which PictureSource sees to by
        // making no source for an empty one.
        return PixelSize{std::clamp(Round(width), 1, picture.pixels.width),
                         std::clamp(Round(height), 1, picture.pixels.height)};
    };
    const auto make = [&](PixelSize size) {
        Bitmap bitmap = ShrinkPicture(picture, size);
        // The ellipse is cut before the border is added, because its fractions are those of the
        // picture alone.
        if (look.ellipse[2] > 0) KeepEllipse(bitmap, EllipseInPixels(look.ellipse, ToSize(size)));
        return look.bordered && !bitmap.IsEmpty() ? WithBorder(bitmap) : std::move(bitmap);
    };
    look.content = picture.id;
    const Size points = picture.GetSize();
    return textures_.Get(look, sizeAt(pixels.width, pixels.height),
                         sizeAt(points.width * view_.xAxis.x, points.height * view_.xAxis.x),
                         std::cref(make));
}

Bitmap Renderer::ShrinkPicture(const PictureSource& picture, PixelSize size) {
    if (picture.file->size == PixelSize{picture.pixels.width, picture.pixels.height}) {
        // Take() waits for the threads and gives the file at full size, or null if it was not
        // started or came out empty. In that case the file is decoded here, straight to the wanted
        // size.
        const Bitmap* decoded = decodeAhead_.Take(*picture.file);
        return decoded ? Shrink(*decoded, {0, 0, decoded->Width(), decoded->Height()}, size)
                       : picture.file->Decode(size);
    }
    // Parts of one file share its decoded pixels. Just one sheet is held, so parts of two files
    // made in turn would decode anew each time. A sheet that failed to decode stays as an empty
    // bitmap and is not tried again while it is held.
    if (sheetFile_ != picture.file) {
        sheetFile_ = picture.file;
        sheet_ = sheetFile_->Decode(sheetFile_->size);
    }
    sheetIdleFrames_ = 0;
    return sheet_.IsEmpty() ? Bitmap() : Shrink(sheet_, picture.pixels, size);
}

// `part` is in fractions of the texture, which may be null.
void Renderer::DrawTriangles(SDL_Texture* texture, const Rect& part, const Quad& quad, SDL_Color color) {
    const auto corner = [&](float x, float y) {
        return Vertex(quad.At(x * quad.size.width, y * quad.size.height), color,
                      {part.x + x * part.width, part.y + y * part.height});
    };
    // Clockwise from the top left. The two triangles share the diagonal from corner 0 to corner 2.
    const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(&target_, texture, corners.data(), corners.size(), kTriangles.data(),
                       kTriangles.size());
}

void Renderer::Copy(const Texture& texture, const SDL_Rect* part, const Quad& quad, SDL_Color color) {
    SDL_Texture* handle = texture.handle.get();
    const bool plain = !quad.IsTurned() && quad.right.x > 0 && quad.down.y > 0;
    // Blending would change nothing for an opaque texture at full alpha, so the pixels are simply
    // replaced.
    const bool covers = plain && texture.opaque && color.a == kOpaque;
    SDL_SetTextureBlendMode(handle, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // These settings stay with the texture, which other commands may share, so every copy sets
    // them anew.
    SDL_SetTextureColorMod(handle, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(handle, color.a);
    const SDL_FRect rect = quad.Upright();
    if (plain) {
        // Where the software renderer puts a copy.
        const SDL_Rect to{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.w),
                          static_cast<int>(rect.h)};
        const SDL_Rect from = part ? *part : SDL_Rect{0, 0, texture.pixels.width, texture.pixels.height};
        // A stretch far larger than the output is left to the renderer, which makes only the part on it.
        const bool huge =
            to.w > kMostStretchedOutputs * output_.width || to.h > kMostStretchedOutputs * output_.height;
        // Copies of equal size need no stretching. On an output 800 pixels wide, a stretch to more
        // than 1600 counts as huge.
        if (software_ && (from.w != to.w || from.h != to.h) && !huge) {
            CopyStretched(texture, from, to, color, covers);
        } else {
            SDL_RenderCopyF(&target_, handle, part, &rect);
        }
        return;
    }
    // SDL turns the copy about its centre, clockwise for positive angles. The angle follows the
    // top side, so a mirrored picture needs only a vertical flip besides: one mirrored left to
    // right is turned by 180 degrees and flipped.
    const double degrees = std::atan2(quad.right.y, quad.right.x) * 180 / kPi;
    SDL_RenderCopyExF(&target_, handle, part, &rect, degrees, nullptr,
                      quad.IsMirrored() ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

// Stretched apart from the clip, so that a frame drawn in parts has the very pixels of the frame drawn whole:
// see StretchedCopies.
void Renderer::CopyStretched(const Texture& texture, const SDL_Rect& part, const SDL_Rect& to,
                             SDL_Color color, bool covers) {
    // Nothing is stretched for a piece outside the clip, such as a nine-slice piece in another
    // area.
    if (to.w <= 0 || to.h <= 0 || !SDL_HasIntersection(&to, &clip_)) return;
    SDL_Texture* stretched = stretched_.Get(texture, part, {to.w, to.h});
    // Get() works with the same target, so the clip is set again. This comes before the null test
    // because the other pieces of a nine-slice are drawn next without a new SetClip().
    SDL_RenderSetClipRect(&target_, &clip_);
    if (!stretched) return;
    SDL_SetTextureBlendMode(stretched, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(stretched, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(stretched, color.a);
    const SDL_Rect whole{0, 0, to.w, to.h};
    SDL_RenderCopy(&target_, stretched, &whole, &to);
}

}  // namespace platform
