// SPDX-FileCopyrightText: The Descriptive Geometry authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/frames/surface/KeptNet.h"

#include <cstring>
#include <utility>

#include "platform/core/Fault.h"

namespace frames {
namespace {

// (std::bit_cast is missing from the web build's library.)
bool SameBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameRange(const SampleRange& a, const SampleRange& b) {
  return SameBits(a.from, b.from) && SameBits(a.to, b.to) && SameBits(a.step, b.step);
}

}  // namespace

bool NetKey::operator==(const NetKey& other) const {
  return SameRange(u, other.u) && SameRange(w, other.w) && source == other.source;
}

std::shared_ptr<const SampledNet> KeptNet::Find(const NetKey& key) const {
  return net_ != nullptr && key == key_ ? net_ : nullptr;
}

std::shared_ptr<const SampledNet> KeptNet::Keep(NetKey key, SampledNet net) {
  key_ = std::move(key);
  net_ = std::make_shared<const SampledNet>(std::move(net));
  return net_;
}

std::shared_ptr<const SampledNet> KeptNet::Sampled(const NetKey& key, const CurveNet& net,
                                                   Pacing pacing) {
  if (pacing == Pacing::Whole)
    if (auto kept = Find(key)) return kept;
  return Keep(key, net.Sample());
}

void KeptNet::Draw(const NetKey& key, const CurveNet& net, DrawingRun& run,
                   view3d::PointArray& points, const std::function<void(const SurfaceCurve&)>& draw,
                   const std::function<void(const SurfaceCurve&)>& shown) {
  if (run.GetPacing() == Pacing::PerCurve) {
    if (auto sampled = net.DrawSampling(run, points, draw, shown)) Keep(key, std::move(*sampled));
    return;
  }
  std::shared_ptr<const SampledNet> sampled;
  try {
    sampled = Sampled(key, net, Pacing::Whole);
  } catch (const platform::Fault&) {
    // Family 1 meets the same fault at the same point, after the curves
    // before it, as the frame drawn by evaluation did.
    net.Draw(run, points, draw, shown);
    return;
  }
  CurveNet::Draw(*sampled, run, points, draw, shown);
}

}  // namespace frames
