// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The points of a panel's last net, kept for the frames of turning its view:
// between two frames only the angles and the distance change, so a frame
// draws from the points kept instead of evaluating every point again. They
// are found by a key that holds everything that decides them. A "Start"
// always evaluates afresh and keeps what it evaluated.

#include <functional>
#include <memory>
#include <string>

#include "programs/frames/DrawingRun.h"
#include "programs/frames/surface/CurveNet.h"

namespace frames {

// What decides a net's points: its two ranges and, for a point function
// that reads more than its two variables, the rest as bytes (the formulas'
// texts and the other variables of their store).
struct NetKey {
  SampleRange u, w;
  std::string source;

  // Equal to the bit, so that -0 and 0 are told apart.
  bool operator==(const NetKey& other) const;
};

class KeptNet {
 public:
  // The points of net for a drawing at pacing: a frame of turning takes
  // those kept for key; a "Start", or a frame without them, samples them
  // afresh and keeps them. A fault of the sampling is thrown.
  std::shared_ptr<const SampledNet> Sampled(const NetKey& key, const CurveNet& net, Pacing pacing);

  // Draws net in run as CurveNet::Draw does, curve for curve, message for
  // message, fault for fault: a "Start" evaluates as it draws and keeps the
  // points; a frame of turning draws from the points kept or sampled for key
  // and, where the sampling meets a fault, evaluates as it draws up to it.
  void Draw(const NetKey& key, const CurveNet& net, DrawingRun& run, view3d::PointArray& points,
            const std::function<void(const SurfaceCurve&)>& draw,
            const std::function<void(const SurfaceCurve&)>& shown);

 private:
  // The points kept for key, or null.
  std::shared_ptr<const SampledNet> Find(const NetKey& key) const;
  // Keeps net as the points of key, in place of those kept before.
  std::shared_ptr<const SampledNet> Keep(NetKey key, SampledNet net);

  NetKey key_;
  // Shared: a drawing keeps its points while a newer one keeps others.
  std::shared_ptr<const SampledNet> net_;
};

}  // namespace frames
