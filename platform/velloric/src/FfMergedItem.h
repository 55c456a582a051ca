#pragma once

#include "FfVideoModelItem.h"

// Several sources written one after the other into one output file. The parts are the
// children, in the order they are written; each keeps its own edits (section, effect,
// crop, watermark, sound track), and the merged item holds the one profile and output.
// It has no edit block of its own: it is not played or edited as a whole.
class FfMergedItem : public FfVideoModelItem
{
public:
    FfMergedItem();

    int outputCount(int = 0) const override { return 1; }
    // The parts' lengths added up.
    double duration() const override;
    double trimmedLength() const override;
    bool isSourceAvailable() const override;
    bool canMerge() const override { return false; }
    FfVideoModelItem* clone() const override { return nullptr; }
    // A profile serves when it serves one of the parts: a part without a picture is
    // written as black, one without sound as silence.
    bool isProfileUsable(const PrandelItem* profile, int, bool, QString& error) const override;

    // Names the item after its parts; called once they are in.
    void nameAfterParts();
};
