// Things that the finger carries about the screen.
#pragma once

#include <functional>

#include "platform/widgets/widget.h"

// `isTap` holds until the finger has strayed from where it came down.
using DragHandler = std::function<void(platform::TouchPhase phase, bool isTap)>;

// Makes `carried` follow every touch that begins on `handle`. The handler runs after each step.
void OnDrag(platform::Widget& handle, platform::Node& carried, DragHandler handler);

// Where a floating icon may come to rest.
inline constexpr platform::Rect kIconArea{68, 79, 1000, 466};

platform::Vec2 NearestPointIn(const platform::Rect& area, platform::Vec2 point);
