// The themed pieces that every screen is built from. Layout files include this; rule files have no
// need to.
//
//     SceneObject& panel = Kit::AddPanel(canvas, "panel", Spot::Sized(620, 400), Surface::Frame);
//     Kit::AddLabel(panel, "title", Spot::Top(0, -28, 480, 56), title, Voice::Title);
//     view.btnOk = Kit::AddButton(panel, "btnOk", Spot::Bottom(0, 36, 260, 96), ok, Tone::Amber);
#pragma once

#include "kit/backdrop.h"
#include "kit/buttons.h"
#include "kit/labels.h"
#include "kit/layers.h"
#include "kit/motion.h"
#include "kit/panels.h"
#include "kit/readouts.h"
#include "kit/ship_portrait.h"
#include "kit/theme.h"
