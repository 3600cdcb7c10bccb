/*
 * Fires groups of lasers in order and keeps a line-shaped collider fitted to its target. The
 * matrix hands its timings to the beams once, on creation, then starts each group; every beam runs
 * its own warning and burn.
 */
#include "enemies/modular/parts/zel_laser_matrix.h"

#include "enemies/patterns/vorn_util.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

void ZelLaserMatrixBeam::Play() {
    // Cancels a run in progress, so its later steps cannot switch off the new one.
    Stop();
    Start(ChargeAndFire());
}

void ZelLaserMatrixBeam::Stop() {
    StopAllSequences();
    Show(false, false);
}

Sequence ZelLaserMatrixBeam::ChargeAndFire() {
    if (asCharge) {
        asCharge->Play();
    }
    Show(true, false);
    co_await Seconds(chargeTime);
    if (asBeam) {
        asBeam->Play();
    }
    Show(false, true);
    co_await Seconds(lifeTime);
    Show(false, false);
}

void ZelLaserMatrixBeam::Show(bool warning, bool beam) {
    laser->SetActive(warning);
    ray->SetActive(beam);
    muzzle->SetActive(beam);
}

void ZelLaserMatrix::OnCreate() {
    // Includes inactive beams, and replaces whatever times they had of their own.
    for (auto* beam : Object().GetAllInChildren<ZelLaserMatrixBeam>(Search::IncludeInactive)) {
        beam->chargeTime = chargeTime;
        beam->lifeTime = lifeTime;
        if (asCharge) {
            beam->asCharge = asCharge;
        }
        if (asBeam) {
            beam->asBeam = asBeam;
        }
    }
}

void ZelLaserMatrix::OnEnable() {
    // Beams that were burning when it was switched off would otherwise come back with no warning.
    Stop();
    if (playOnAwake) {
        Play();
    }
}

void ZelLaserMatrix::Play() {
    Start(PlayEntries());
}

void ZelLaserMatrix::Stop() {
    // The matrix's own sequence ends first, so no further group can start after the beams are
    // stopped.
    StopAllSequences();
    for (const ZelLaserMatrixSeq& entry : sequences) {
        for (const Ref<ZelLaserMatrixBeam>& beam : entry.beams) {
            beam->Stop();
        }
    }
}

Sequence ZelLaserMatrix::PlayEntries() {
    for (const ZelLaserMatrixSeq& entry : sequences) {
        for (const Ref<ZelLaserMatrixBeam>& beam : entry.beams) {
            beam->Play();
        }
        // Counted from the group's start, not its end: with 0.5 of charge, 1 of burning and a
        // delay of 1, the next warning shows while this group still burns until 1.5.
        co_await Seconds(entry.delayAfter);
    }
}

void ZelBoxCol2DLine::OnFirstFrame() {
    if (!box) {
        box = Object().Get<Collider>();
    }
    UpdateLine();
}

void ZelBoxCol2DLine::UpdateLine() {
    if (!box || !target) {
        return;
    }
    VornTransformExtention::LookAt2D(box->Object(), target->Position());
    const float length = Distance(box->Object().Position(), target->Position());
    // Shifted by half its length so that it starts at the object: at distance 4 it spans 0 to 4
    // along the turned x axis.
    box->shape = Shape::Box({length, width}, {length / 2, 0});
}
