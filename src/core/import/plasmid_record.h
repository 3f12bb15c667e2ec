#pragma once

#include "core/model/result.h"
#include "core/model/sequence_data.h"

namespace orbicle {

class PlasmidManager;

/// The sequence record a plasmid is written as: its bases as edited, its title as definition
/// (the first word of the title as name), the accession of its sequence, and the features:
///
/// - every feature of the sequence, where edits of the sequence moved it;
/// - with the name the user sees on the map: a feature's arc or marker whose text is not the
///   label the feature gave it (the user renamed it) gives its text as /label;
/// - every arc and marker of the user's own (not made from a feature, not a restriction
///   site) as a misc_feature with its text as /label, an arc pointing only anticlockwise on
///   the complementary strand.
///
/// An arc or marker belongs to a feature when it stands where one of the feature's stretches
/// (or its one base) does. Fails for a plasmid without a sequence.
Result plasmidRecord(const PlasmidManager& plasmid, SequenceData& record);

} // namespace orbicle
