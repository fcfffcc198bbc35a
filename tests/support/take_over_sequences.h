// Every sequence of take-overs among three holders of sheets (icons, elements), then their
// destruction in both orders. After each step every holder still alive must draw its
// picture; the sanitizer build adds that nothing is read after it was freed and nothing
// is left behind.
#pragma once
#include <array>
#include <functional>

#include <gtest/gtest.h>

template <typename Holder>
void ExpectEveryTakeOverSequenceSafe(const std::function<std::array<Holder*, 3>()>& make,
                                     const std::function<void(Holder* taker, Holder* giver)>& takeOver,
                                     const std::function<bool(Holder*)>& draws) {
    const int kHolders = 3, kSteps = 3, kMoves = kHolders * kHolders;
    int sequences = 1;
    for (int i = 0; i < kSteps; i++) sequences *= kMoves;
    for (int sequence = 0; sequence < sequences; sequence++)
        for (bool forward : {true, false}) {
            SCOPED_TRACE(testing::Message() << "sequence " << sequence << (forward ? " forward" : " backward"));
            std::array<Holder*, 3> holders = make();
            for (int step = 0, code = sequence; step < kSteps; step++, code /= kMoves)
                takeOver(holders[code % kMoves / kHolders], holders[code % kHolders]);
            for (int gone = 0; gone <= kHolders; gone++) {
                for (Holder* h : holders)
                    if (h && !draws(h)) FAIL() << "a live holder lost its picture";
                if (gone == kHolders) break;
                int next = forward ? gone : kHolders - 1 - gone;
                delete holders[next];
                holders[next] = nullptr;
            }
        }
}
