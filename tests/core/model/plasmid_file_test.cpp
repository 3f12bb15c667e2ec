/*
 * Tests the plasmid file reader and writer against byte streams built with ByteBuilder and against
 * each other. A rich plasmid full of non-default values must round-trip byte for byte, and feature
 * details written as blocks after the feature record must survive while older readers can stop
 * before them. Older record versions must convert their options, coordinates and fonts, and
 * corrupt, truncated or oversized input must fail with the expected status and leave the target
 * plasmid unchanged. The disk tests check that failed saves keep the previous file, leave no
 * temporary behind and report errors with the path.
 */
#include "byte_builder.h"

#include "core/model/arc_object.h"
#include "core/model/file_io.h"
#include "core/model/plasmid_file.h"
#include "core/model/plasmid_manager.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace orbicle;

namespace {

/// A plasmid that uses every stored field with values that differ from the defaults.
void fillRichPlasmid(PlasmidManager& plasmid) {
    // initBlank makes two text objects, so with the marker and arc added below the plasmid holds
    // four, the marker at index 2 and the arc at 3.
    plasmid.initBlank("pRich", 3000, false);
    auto attached = std::make_unique<SequenceData>();
    attached->bases = std::string(3000, 'G');
    // Attached directly, so the title and size texts made by initBlank stay in place.
    plasmid.sequence = std::move(attached);
    // The second argument holds one style byte per label character, five for "EcoRI".
    auto marker = std::make_unique<MarkerObject>(StyleText("EcoRI", "\x82\x82\x82\x80\x80"), 396);
    marker->automatic = true;
    marker->bounds = {-10, -20, 300, 40};
    marker->sitePoint = {1, -1728};
    marker->elbowPoint = {2, -1900};
    marker->labelPoint = {3, -2016};
    marker->enzymeIndex = 7;
    marker->sitePosition = 395;
    marker->siteLength = 6;
    marker->alignment = kAlignRight;
    marker->font = FontDescr{0x0000FF, 100, 700, "Times New Roman", 0x05};
    plasmid.addObject(std::move(marker));
    auto arc = std::make_unique<ArcObject>(StyleText("bla\rgene"), 2000, 861, kArrowBoth);
    arc->fill = 3;
    arc->width = 200;
    arc->arrowheadWidth = 150;
    arc->color = 0x00FF00;
    plasmid.addObject(std::move(arc));
    plasmid.center = {10, -20};
    plasmid.extent = {7000, 6500};
    plasmid.linear = true;
    PlasmidOptions& o = plasmid.options;
    o.preciseMarkers = o.arcsOutside = o.markerNumberedLabels = o.opaqueBackground = true;
    o.boxPrintout = false;
    o.radius = 1800;
    o.outerRadius = 2100;
    o.innerRadius = 1500;
    o.plasmidLineWidth = 40;
    o.markerLineWidth = 10;
    o.arcLineWidth = 60;
    o.markerColor = 0x010203;
    o.arcLineColor = 0x040506;
    o.arcOutlineColor = 0x070809;
    o.plasmidLineColor = 0x0A0B0C;
    o.backgroundColor = 0x808080;
    SequenceData* sequence = plasmid.sequence.get();
    sequence->name = "PRICH";
    sequence->definition = "A rich plasmid";
    sequence->accession = "X00001";
    sequence->reserved = -5;
    sequence->status = 1;
    Feature feature;
    feature.key = 12;
    feature.count = 2;
    feature.positions[0] = 2001;
    feature.positions[1] = 2861;
    feature.complement = 1;
    feature.product = "beta-lactamase";
    feature.note = "confers resistance";
    feature.locationText = "complement(2001..2861)";
    sequence->features.push_back(feature);
    // Stored files hold laid-out maps; reading lays the labels out again when arcs are outside.
    plasmid.recomputeAllArcs();
    plasmid.layoutAllLabels();
}

/// The header, the plasmid record start and its object-manager part, with `count` objects.
ByteBuilder plasmidStart(std::uint32_t version, std::uint32_t count,
                         std::uint32_t stream = 0x0101) {
    // Builds the stream header, the '[' opener, the class name with a four-byte length, the record
    // version, a 0x02 byte, a 1 and the object count, the way every PlasmidManager record begins.
    ByteBuilder b;
    b.header(stream).u8('[').str("PlasmidManager").u32(version).u8(0x02).u32(1).u32(count);
    return b;
}

void appendOptions(ByteBuilder& b) {
    // Six four-byte flags with only the third set, six signed values and five colours make 24 + 24
    // + 20 = 68 bytes, the option size SequenceEdgeCases counts on.
    for (int i = 0; i < 6; ++i)
        b.u32(i == 2 ? 1 : 0); // boxPrintout on
    b.i32(1728).i32(2016).i32(1440).i32(20).i32(20).i32(30);
    b.u32(0).u32(0).u32(0).u32(0).u32(0xFFFFFF);
}

std::string minimalVersion5(const std::string& afterOptions = "") {
    ByteBuilder b = plasmidStart(5, 0);
    // Length 100, centre (0, 0), two more values and a zero flag, then the has-sequence flag,
    // which is 1 only when sequence bytes are to follow the options.
    b.i32(100).i32(0).i32(0).i32(5760).i32(5760).u32(0).u32(afterOptions.empty() ? 0 : 1);
    appendOptions(b);
    b.raw(afterOptions).u8(']');
    return b.bytes();
}

} // namespace

TEST(PlasmidFileLayout, MatchesTheDocumentedVersion4Prefix) {
    // A version-4 file with 17 objects whose first is a text object.
    ByteBuilder b = plasmidStart(4, 17);
    // The first object opens with a 0x02 byte and its own record header, here TextObject at
    // version 2.
    b.u8(0x02).u8('[').str("TextObject").u32(2).u8(0x02).u32(1);
    // The same framing spelled out as literal bytes, so the builder and the expected layout check
    // each other.
    const char raw[] = "\x3A\x01\x01\x00\x00"
                       "\x5B\x0E\x00\x00\x00PlasmidManager\x04\x00\x00\x00"
                       "\x02\x01\x00\x00\x00"
                       "\x11\x00\x00\x00"
                       "\x02\x5B\x0A\x00\x00\x00TextObject\x02\x00\x00\x00"
                       "\x02\x01\x00\x00\x00";
    const std::string expected(raw, sizeof raw - 1);
    EXPECT_EQ(b.bytes(), expected);
    // A 5-byte header, the '[', a 4-byte length and 14 name bytes put the record version at 24 =
    // 0x18; that version, the 0x02 byte and the 1 put the count at 24 + 4 + 1 + 4 = 33 = 0x21.
    constexpr std::size_t kVersionAt = 0x18, kCountAt = 0x21;
    EXPECT_EQ(expected[kVersionAt], 4);
    EXPECT_EQ(expected[kCountAt], 17);

    // The writer produces the same framing for its own first text object.
    PlasmidManager plasmid;
    // initBlank with an empty title leaves one object, the size text, and the writer frames it as
    // TextObject just like the hand-built stream.
    plasmid.initBlank("", 100, false);
    const std::string written = writePlasmid(plasmid);
    std::string prefix = expected;
    prefix[kVersionAt] = 0x05; // version written
    prefix[kCountAt] = 0x01;   // one object
    EXPECT_EQ(written.substr(0, prefix.size()), prefix);
}

TEST(PlasmidFileRoundTrip, EveryFieldSurvivesByteForByte) {
    PlasmidManager original;
    fillRichPlasmid(original);
    const std::string bytes = writePlasmid(original);

    PlasmidManager read;
    const Result result = readPlasmid(bytes, read);
    ASSERT_TRUE(result) << result.description();
    EXPECT_EQ(result.fileVersion, 5u);
    // offset is where reading stopped, so matching the size shows every written byte was consumed.
    EXPECT_EQ(result.offset, bytes.size());
    EXPECT_EQ(writePlasmid(read), bytes);

    EXPECT_EQ(read.options.version, 5u);
    PlasmidOptions expected = original.options;
    // The reader records the file version in the options, so the copy gets the same version before
    // comparing.
    expected.version = 5;
    EXPECT_EQ(read.options, expected);
    EXPECT_EQ(read.center, original.center);
    EXPECT_EQ(read.extent, original.extent);
    EXPECT_TRUE(read.linear);
    ASSERT_EQ(read.objectCount(), 4u);
    const auto* marker = static_cast<const MarkerObject*>(read.objectAt(2));
    const auto* originalMarker = static_cast<const MarkerObject*>(original.objectAt(2));
    EXPECT_EQ(marker->kind(), ObjectKind::Marker);
    EXPECT_EQ(marker->owner, &read);
    EXPECT_EQ(marker->text.styles, "\x82\x82\x82\x80\x80");
    EXPECT_EQ(marker->font, (FontDescr{0x0000FF, 100, 700, "Times New Roman", 0x05}));
    EXPECT_EQ(marker->labelPoint, originalMarker->labelPoint);
    EXPECT_EQ(marker->elbowPoint, originalMarker->elbowPoint);
    const auto* arc = static_cast<const ArcObject*>(read.objectAt(3));
    EXPECT_EQ(arc->arrowheadWidth, 150);
    EXPECT_EQ(arc->fill, 3);
    ASSERT_NE(read.sequence, nullptr);
    // A sequence read from a file is flagged for a rescan, unlike the empty sequence read in
    // SequenceEdgeCases.
    EXPECT_TRUE(read.sequence->rescanNeeded);
    EXPECT_EQ(read.sequence->features, original.sequence->features);
    EXPECT_EQ(read.sequence->reserved, -5);
}

/// A feature with every detail the feature record has no field for: a key outside the table,
/// /label, /gene, /locus_tag, a join of parts on both strands and repeated qualifiers.
Feature detailedFeature() {
    Feature gene;
    gene.key = 63; // misc_feature, for readers that know only the key table
    gene.keyText = "gene";
    gene.count = 2;
    gene.positions[0] = 100;
    gene.positions[1] = 124;
    gene.locationText = "join(complement(100..109),120..124)";
    // Each part is an offset from positions[0], a length and a complement flag: {0, 10, true} is
    // 100..109 on the complement strand and {20, 5, false} is 120..124.
    gene.parts = {{0, 10, true}, {20, 5, false}};
    gene.label = "AmpR";
    gene.gene = "bla";
    gene.locusTag = "b0001";
    gene.note = "first";
    gene.qualifiers = {{"note", "first", true}, {"note", "second", true}, {"pseudo", "", false}};
    return gene;
}

TEST(PlasmidFileRoundTrip, FeatureDetailsFollowTheRecordWhereOlderReadersStop) {
    PlasmidManager original;
    fillRichPlasmid(original);
    const Feature gene = detailedFeature();
    original.sequence->features.push_back(gene);
    const std::string bytes = writePlasmid(original);

    PlasmidManager read;
    const Result result = readPlasmid(bytes, read);
    ASSERT_TRUE(result) << result.description();
    EXPECT_EQ(result.offset, bytes.size());
    EXPECT_EQ(read.sequence->features, original.sequence->features);
    EXPECT_EQ(writePlasmid(read), bytes);

    // The file up to the blocks is the file without the details: what older readers read.
    Feature plain = gene;
    plain.keyText.clear();
    plain.label.clear();
    plain.gene.clear();
    plain.locusTag.clear();
    plain.parts.clear();
    plain.qualifiers.clear();
    original.sequence->features.back() = plain;
    const std::string classic = writePlasmid(original);
    ASSERT_LT(classic.size(), bytes.size());
    EXPECT_EQ(bytes.substr(0, classic.size()), classic);

    // Bytes after the record that are no block of ours are left alone, as before.
    PlasmidManager withJunk;
    ASSERT_TRUE(readPlasmid(classic + "[garbage", withJunk));
    EXPECT_EQ(withJunk.sequence->features.back(), plain);
}

TEST(PlasmidFileRead, FeatureDetailsOfTheFirstVersionReadEveryPartOnTheFeaturesStrand) {
    PlasmidManager original;
    fillRichPlasmid(original);
    Feature gene = detailedFeature();
    gene.complement = 1;
    gene.parts = {{0, 10, true}, {20, 5, true}};
    gene.qualifiers.clear();
    original.sequence->features.push_back(gene);
    const std::string bytes = writePlasmid(original);
    // A file of an older version ends after the first block.
    const std::string strandsBlockStart = std::string("[\x1b\0\0\0", 5) + "FeatureStrands";
    // Cutting at the start of the strand block leaves only the first detail block, so every part
    // takes the feature's own strand, which the expected feature already has.
    const std::size_t firstBlockEnd = bytes.find(strandsBlockStart);
    ASSERT_NE(firstBlockEnd, std::string::npos);
    PlasmidManager read;
    ASSERT_TRUE(readPlasmid(std::string_view(bytes).substr(0, firstBlockEnd), read));
    EXPECT_EQ(read.sequence->features.back(), gene);
}

TEST(PlasmidFileRead, CutFeatureDetailsAreRefusedUnlessSalvaged) {
    PlasmidManager original;
    fillRichPlasmid(original);
    original.sequence->features.push_back(detailedFeature());
    original.sequence->features.push_back(detailedFeature());
    const std::string bytes = writePlasmid(original);
    // Every cut inside a block is refused with the offset where the data ends; salvaged, the
    // read keeps the file and says what was dropped. (A cut between the blocks leaves a file
    // as older versions wrote it.)
    const std::size_t blocksStart = bytes.find("FeatureDetails") - 5;
    const std::size_t secondBlockStart = bytes.find("FeatureStrands") - 5;
    for (std::size_t cut = blocksStart + 1; cut < bytes.size(); ++cut) {
        // A cut exactly at the second block's start is a complete older file that reads without
        // error, so it is left out of this loop.
        if (cut == secondBlockStart)
            continue;
        const std::string_view file = std::string_view(bytes).substr(0, cut);
        PlasmidManager strict;
        strict.initBlank("kept", 10, false);
        const Result refused = readPlasmid(file, strict);
        ASSERT_FALSE(refused) << "cut at " << cut;
        EXPECT_EQ(refused.status, ResultStatus::UnexpectedEnd) << "cut at " << cut;
        // For a prefix, the offset where the data ran out is its full length.
        EXPECT_EQ(refused.offset, cut) << refused.description();
        // strict had length 10 before the read, so an unchanged length shows the refused read
        // wrote nothing.
        EXPECT_EQ(strict.length, 10) << "a refused read changes nothing";

        PlasmidManager salvaged;
        const Result kept = readPlasmid(file, salvaged, {.salvage = true});
        ASSERT_TRUE(kept) << kept.description();
        ASSERT_EQ(kept.warnings.size(), 1u);
        EXPECT_EQ(kept.warnings[0].find("salvaged: the feature"), 0u) << kept.warnings[0];
        EXPECT_NE(kept.warnings[0].find(" at byte " + std::to_string(cut)), std::string::npos);
        // fillRichPlasmid adds one feature and two detailed ones follow it, so salvage keeps all
        // three and only drops detail data.
        EXPECT_EQ(salvaged.sequence->features.size(), 3u);
    }
    PlasmidManager salvaged;
    // Forty bytes in, the warning covers features 1 to 3, and the first detailed feature keeps its
    // note from the record but loses its label from the block.
    const std::size_t cutInFirstBlock = blocksStart + 40;
    const Result kept = readPlasmid(std::string_view(bytes).substr(0, cutInFirstBlock), salvaged,
                                    {.salvage = true});
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept.warnings[0], "salvaged: the feature details are cut short at byte " +
                                    std::to_string(cutInFirstBlock) +
                                    "; the feature details of features 1 to 3 are dropped");
    EXPECT_EQ(salvaged.sequence->features[1].note, "first");
    EXPECT_TRUE(salvaged.sequence->features[1].label.empty());
}

TEST(PlasmidFileRoundTrip, SequenceEdgeCases) {
    PlasmidManager noSequence;
    noSequence.initBlank("t", 50, false);
    const std::string bytes = writePlasmid(noSequence);
    // has-sequence 0, then the 68 option bytes and the closing bracket.
    EXPECT_EQ(bytes.substr(bytes.size() - 73, 4), std::string("\0\0\0\0", 4));
    EXPECT_EQ(bytes.back(), ']');

    PlasmidManager emptySequence;
    emptySequence.sequence = std::make_unique<SequenceData>();
    // A present but empty sequence reads back as present with length 0 and is not flagged for
    // rescanning.
    const std::string emptyBytes = writePlasmid(emptySequence);
    PlasmidManager read;
    ASSERT_TRUE(readPlasmid(emptyBytes, read));
    ASSERT_NE(read.sequence, nullptr);
    EXPECT_EQ(read.sequence->length(), 0);
    EXPECT_FALSE(read.sequence->rescanNeeded);
    EXPECT_EQ(writePlasmid(read), emptyBytes);
}

TEST(PlasmidFileRead, SelectionIsNeverRestoredAndTrailingBytesAreIgnored) {
    PlasmidManager plasmid;
    plasmid.initBlank("x", 100, false);
    plasmid.objectAt(0)->selected = true;
    const std::string bytes = writePlasmid(plasmid) + "trailing junk";
    PlasmidManager read;
    ASSERT_TRUE(readPlasmid(bytes, read));
    // The reader leaves objects unselected, and the junk after the closing ']' does not fail the
    // read.
    EXPECT_FALSE(read.objectAt(0)->selected);
}

TEST(PlasmidFileRead, PrimitiveQuirks) {
    // A bool32 stored as 2 reads as true; a null string reads as empty.
    ByteBuilder b = plasmidStart(5, 1);
    b.u8(0x02).u8('[').str("TextObject").u32(2).u8(0x02).u32(1);
    b.i32(0).i32(0).i32(10).i32(10).u32(2); // automatic stored as 2
    // The two all-ones lengths are the label and its style string, followed by a two-byte
    // alignment of 6 and the font.
    b.u32(0xFFFFFFFF).u32(0xFFFFFFFF).u16(6).font().u8(']');
    b.i32(100).i32(0).i32(0).i32(5760).i32(5760).u32(0).u32(0);
    appendOptions(b);
    b.u8(']');
    PlasmidManager read;
    const Result result = readPlasmid(b.bytes(), read);
    ASSERT_TRUE(result) << result.description();
    EXPECT_TRUE(read.objectAt(0)->automatic);
    EXPECT_EQ(static_cast<TextObject*>(read.objectAt(0))->getLabel(), "");
}

TEST(PlasmidFileRead, Version4SkipsFontsAndWritesBackAsVersion5) {
    ByteBuilder b = plasmidStart(4, 1);
    // A version-1 text object: plain text, no style string, no alignment.
    b.u8(0x02).u8('[').str("TextObject").u32(1).u8(0x02).u32(1);
    // In version 1 a text object holds bounds, a flag, the label and the font; the reader supplies
    // one 0x80 style byte per character and centred alignment.
    b.i32(-100).i32(-50).i32(100).i32(50).u32(0).str("old text").font("Courier", 100).u8(']');
    b.i32(4000).i32(5).i32(6).i32(5760).i32(5760).u32(0).u32(0);
    b.font("Arial").font("Arial").font("Arial").u32(1); // three fonts and a flag, discarded
    appendOptions(b);
    b.u8(']');

    PlasmidManager read;
    const Result result = readPlasmid(b.bytes(), read);
    ASSERT_TRUE(result) << result.description();
    EXPECT_EQ(result.fileVersion, 4u);
    EXPECT_EQ(read.options.version, 4u);
    EXPECT_EQ(read.length, 4000);
    EXPECT_EQ(read.center, (Point{5, 6}));
    const auto* text = static_cast<TextObject*>(read.objectAt(0));
    EXPECT_EQ(text->text.styles, std::string(8, '\x80'));
    EXPECT_EQ(text->alignment, kAlignCenter);
    EXPECT_EQ(text->font.faceName, "Courier");

    const std::string rewritten = writePlasmid(read);
    // 0x18 is the record-version offset worked out in the layout test, and the rewrite stores 5
    // there.
    EXPECT_EQ(rewritten[0x18], 5);
    PlasmidManager again;
    ASSERT_TRUE(readPlasmid(rewritten, again));
    EXPECT_EQ(writePlasmid(again), rewritten);
    EXPECT_LT(rewritten.size(), b.bytes().size()) << "the fonts are not written back";
}

TEST(PlasmidFileRead, OldVersionsConvertOptionsAndCoordinates) {
    struct Case {
        std::uint32_t version;
        std::int32_t storedLineWidth;
        std::int32_t plasmidLineWidth, arcLineWidth, markerLineWidth;
    };
    // Version 1 stores no line width and gets 20, 30 and 20 for the plasmid, arc and marker lines;
    // version 2 stores 2, which gives 40, 60 and 40.
    const Case cases[] = {{1, 0, 20, 30, 20}, {2, 2, 40, 60, 40}};
    for (const Case& c : cases) {
        // extent.cx 2 -> s = 2880; values scale by 2880 / 100000.
        ByteBuilder b = plasmidStart(c.version, 1);
        b.u8(0x02).u8('[').str("ArcObject").u32(1).u32(1).u32(1); // arc v1, marker v1, text v1
        b.u8(0x02).u32(1).i32(0).i32(500).i32(1000).i32(100000).u32(0);
        b.str("arc").font("Arial", -5000);
        b.i32(10).i32(600).i32(700).i32(400).i32(300).i32(500).i32(500).i32(0).i32(0).i32(0);
        b.i32(20).i32(5000).i32(2).i32(1).u32(0xFF).u8(']'); // length width fill arrows colour
        // With the 2880 / 100000 scale, radius 60000 becomes 1728 and the values 500 and 1500 give
        // a centre y of 1000 × 2880 / 100000 = 28.
        b.i32(1000).i32(60000).i32(70000).i32(50000).i32(500).i32(1500).i32(2).i32(3);
        b.u32(1).u32(1).u32(0).u32(0).u32(0).u32(0); // box numbered linear hasSeq outside precise
        if (c.version >= 2)
            b.i32(c.storedLineWidth);
        b.u8(']');

        PlasmidManager read;
        const Result result = readPlasmid(b.bytes(), read);
        ASSERT_TRUE(result) << c.version << ": " << result.description();
        const PlasmidOptions& o = read.options;
        EXPECT_EQ(o.plasmidLineWidth, c.plasmidLineWidth);
        EXPECT_EQ(o.arcLineWidth, c.arcLineWidth);
        EXPECT_EQ(o.markerLineWidth, c.markerLineWidth);
        EXPECT_TRUE(o.arcNumberedLabels) << "copied from the marker switch";
        EXPECT_EQ(o.backgroundColor, kWhite);
        EXPECT_EQ(o.radius, 60000 * 2880 / 100000);
        EXPECT_EQ(o.outerRadius, 70000 * 2880 / 100000);
        EXPECT_EQ(read.extent, (Size{2 * 2880 / 100000, 3 * 2880 / 100000}));
        EXPECT_EQ(read.center, (Point{0, (1500 - 500) * 2880 / 100000}));
        const auto* arc = static_cast<const ArcObject*>(read.objectAt(0));
        EXPECT_EQ(arc->bounds,
                  (Rect{-500 * 2880 / 100000, 0, 500 * 2880 / 100000, 99500 * 2880 / 100000}));
        // The font size stored as -5000 comes back positive and scaled: 5000 × 2880 / 100000 =
        // 144.
        EXPECT_EQ(arc->font.size, 5000 * 2880 / 100000);
        EXPECT_EQ(arc->sitePoint, (Point{100 * 2880 / 100000, 200 * 2880 / 100000}));
        EXPECT_EQ(arc->labelPoint, (Point{-100 * 2880 / 100000, -200 * 2880 / 100000}));
        EXPECT_EQ(arc->width, 5000 * 2880 / 100000);
        // Unlike the other arc sizes, arrowheadWidth comes back as a fixed 200, not a scaled
        // value.
        EXPECT_EQ(arc->arrowheadWidth, 200);
        EXPECT_EQ(arc->text.styles, "\x80\x80\x80");
    }
}

TEST(PlasmidFileRead, Version3ReadsItsColoursInStoredOrder) {
    ByteBuilder b = plasmidStart(3, 0);
    b.i32(500).i32(1728).i32(2016).i32(1440).i32(0).i32(0).i32(5).i32(5);
    b.u32(0).u32(0).u32(0).u32(0).u32(0).u32(0);
    // Version 3 stores the plasmid line width before three fonts, then the marker and arc widths
    // and a flag, then five colours and the opaque-background flag.
    b.i32(25);
    b.font().font().font();
    b.i32(11).i32(33).u32(1);
    b.u32(0x01).u32(0x02).u32(0x03).u32(0x04).u32(0x05).u32(1);
    b.u8(']');
    PlasmidManager read;
    const Result result = readPlasmid(b.bytes(), read);
    ASSERT_TRUE(result) << result.description();
    const PlasmidOptions& o = read.options;
    EXPECT_EQ(o.plasmidLineWidth, 25);
    EXPECT_EQ(o.markerLineWidth, 11);
    EXPECT_EQ(o.arcLineWidth, 33);
    EXPECT_TRUE(o.arcNumberedLabels);
    EXPECT_EQ(o.plasmidLineColor, 0x01u);
    EXPECT_EQ(o.markerColor, 0x02u);
    EXPECT_EQ(o.arcLineColor, 0x03u);
    EXPECT_EQ(o.arcOutlineColor, 0x04u);
    EXPECT_EQ(o.backgroundColor, 0x05u);
    EXPECT_TRUE(o.opaqueBackground);
    // Version 3 needs no coordinate conversion.
    EXPECT_EQ(o.radius, 1728);
    EXPECT_EQ(read.extent, (Size{5, 5}));
}

TEST(PlasmidFileRead, OldStreamsUseOneByteStringLengths) {
    ByteBuilder b;
    // Stream version 0x0100 uses one-byte lengths for class names and strings, while integer
    // fields keep their four bytes.
    b.header(0x0100).u8('[').shortStr("PlasmidManager").u32(5).u8(0x02).u32(1).u32(1);
    b.u8(0x02).u8('[').shortStr("TextObject").u32(2).u8(0x02).u32(1);
    b.i32(0).i32(0).i32(1).i32(1).u32(0).shortStr("hi").shortStr("\x81\x80").u16(0);
    // The face-name length byte 0xFF marks a null string, which reads as an empty face name.
    b.u32(0).u8(0xFF).i32(120).u8(0).i32(400).u8(']'); // null face name
    b.i32(100).i32(0).i32(0).i32(5760).i32(5760).u32(0).u32(0);
    appendOptions(b);
    b.u8(']');
    PlasmidManager read;
    const Result result = readPlasmid(b.bytes(), read);
    ASSERT_TRUE(result) << result.description();
    const auto* text = static_cast<TextObject*>(read.objectAt(0));
    EXPECT_EQ(text->getLabel(), "hi");
    EXPECT_EQ(text->text.styles, "\x81\x80");
    EXPECT_EQ(text->font.faceName, "");
}

TEST(PlasmidFileRead, NullObjectPointersAreSkipped) {
    ByteBuilder b = plasmidStart(5, 2);
    // Two zero tag bytes stand for null object pointers, so the count says 2 but no object is
    // added.
    b.u8(0x00).u8(0x00);
    b.i32(100).i32(0).i32(0).i32(5760).i32(5760).u32(0).u32(0);
    appendOptions(b);
    b.u8(']');
    PlasmidManager read;
    ASSERT_TRUE(readPlasmid(b.bytes(), read));
    EXPECT_EQ(read.objectCount(), 0u);
}

TEST(PlasmidFileRead, CorruptInputsFailCleanlyAndLeaveThePlasmidAlone) {
    const std::string good = minimalVersion5();
    // Overwrites bytes of the valid file in place, keeping its length.
    auto replaced = [&](std::size_t at, std::string_view with) {
        std::string s = good;
        s.replace(at, with.size(), with);
        return s;
    };
    // Each builder below stops right after the part it corrupts, or, through minimalVersion5, puts
    // a bad sequence after the options.
    ByteBuilder manyObjects = plasmidStart(5, 0xFFFFFFFF);
    ByteBuilder hugeString = plasmidStart(5, 1);
    hugeString.u8(0x02).u8('[').u32(0x7FFFFFFF).raw("TextObject");
    ByteBuilder reference = plasmidStart(5, 1);
    reference.u8(0x01).u32(0);
    ByteBuilder badTag = plasmidStart(5, 1);
    badTag.u8(0x07);
    ByteBuilder unknownClass = plasmidStart(5, 1);
    unknownClass.u8(0x02).u8('[').str("ObjectBase").u32(1);
    ByteBuilder tooManyPositions;
    {
        ByteBuilder seq;
        // Base count 4, then a count that is 1 here and 0 in the short-sequence case, the bases
        // with a trailing zero byte, and three empty strings.
        seq.i32(1).i32(4).i32(0).u32(1).raw(std::string("ACGT\0", 5)).str("").str("").str("");
        // One feature that declares 11 positions, which the reader refuses as bad content.
        seq.i32(0).u32(11);
        tooManyPositions.raw(minimalVersion5(seq.bytes()));
    }
    ByteBuilder negativeLength;
    {
        ByteBuilder seq;
        seq.i32(1).i32(-1).i32(0).u32(0);
        negativeLength.raw(minimalVersion5(seq.bytes()));
    }
    ByteBuilder shortSequence; // four bases on a plasmid of 100 bp
    {
        ByteBuilder seq;
        seq.i32(1).i32(4).i32(0).u32(0).raw(std::string("ACGT\0", 5)).str("").str("").str("");
        shortSequence.raw(minimalVersion5(seq.bytes()));
    }
    // 37 = 33 + 4: with no objects, the plasmid length directly follows the object count.
    constexpr std::size_t kPlasmidLengthAt = 37;
    ByteBuilder hugeSequence;
    {
        ByteBuilder seq;
        // Claims 0x7FFFFFFF bases but supplies four, so the read runs out of data.
        seq.i32(1).i32(0x7FFFFFFF).i32(0).u32(0).raw("ACGT");
        hugeSequence.raw(minimalVersion5(seq.bytes()));
    }

    struct Case {
        const char* name;
        std::string bytes;
        ResultStatus status;
    };
    // Offsets follow the layout test: the class name starts at 10, the record version sits at 0x18
    // and the stream version at 1.
    const Case cases[] = {
        {"empty", "", ResultStatus::UnexpectedEnd},
        {"no header", replaced(0, "X"), ResultStatus::BadContent},
        {"wrong top class", replaced(10, "PlasmidManagex"), ResultStatus::BadContent},
        {"newer version", replaced(0x18, "\x06"), ResultStatus::BadContent},
        {"unclosed record", good.substr(0, good.size() - 1) + "}", ResultStatus::BadContent},
        {"four billion objects", manyObjects.bytes(), ResultStatus::UnexpectedEnd},
        {"two-gigabyte string", hugeString.bytes(), ResultStatus::UnexpectedEnd},
        {"object reference", reference.bytes(), ResultStatus::BadContent},
        {"bad tag", badTag.bytes(), ResultStatus::BadContent},
        {"abstract class", unknownClass.bytes(), ResultStatus::BadContent},
        {"feature with 11 positions", tooManyPositions.bytes(), ResultStatus::BadContent},
        {"negative sequence length", negativeLength.bytes(), ResultStatus::BadContent},
        {"sequence longer than file", hugeSequence.bytes(), ResultStatus::UnexpectedEnd},
        {"newer stream version", replaced(1, "\x02\x01"), ResultStatus::BadContent},
        {"negative plasmid length", replaced(kPlasmidLengthAt, "\xff\xff\xff\xff"),
         ResultStatus::BadContent},
        {"sequence shorter than the plasmid", shortSequence.bytes(), ResultStatus::BadContent},
    };
    for (const Case& c : cases) {
        PlasmidManager plasmid;
        // A plasmid with distinct values gives a "before" state, and writing it again after each
        // failed read must give the same bytes.
        plasmid.initBlank("keep me", 777, true);
        const std::string before = writePlasmid(plasmid);
        const Result result = readPlasmid(c.bytes, plasmid);
        EXPECT_FALSE(result) << c.name;
        EXPECT_EQ(result.status, c.status) << c.name << ": " << result.description();
        EXPECT_EQ(writePlasmid(plasmid), before) << c.name;
    }
}

TEST(PlasmidFileRead, EveryTruncationFailsCleanly) {
    PlasmidManager original;
    fillRichPlasmid(original);
    // Cutting the sequence to 40 bases keeps the loop over every prefix length short while the
    // file still has every field.
    original.sequence->bases.resize(40);
    original.length = 40;
    const std::string bytes = writePlasmid(original);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        PlasmidManager plasmid;
        const Result result = readPlasmid(std::string_view(bytes).substr(0, length), plasmid);
        ASSERT_FALSE(result) << "truncated at " << length;
        EXPECT_EQ(plasmid.objectCount(), 0u);
    }
}

TEST(PlasmidFileDisk, SaveIsAtomicAndFailuresKeepThePreviousFile) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("orbicle-save-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "p.pls").string();
    PlasmidManager plasmid;
    plasmid.initBlank("first", 100, false);
    const Result written = writePlasmidFile(path, plasmid);
    ASSERT_TRUE(written) << written.description();
    const std::string firstBytes = writePlasmid(plasmid);

    // Writing into a folder that does not exist fails and reports why.
    const std::string unreachable = (dir / "missing" / "p.pls").string();
    // The description joins the path with the system's error text.
    EXPECT_EQ(writePlasmidFile(unreachable, plasmid).description(),
              unreachable + ": No such file or directory");
    // A target that is a folder cannot be replaced; the temporary is cleaned up.
    std::filesystem::create_directories(dir / "folder.pls");
    EXPECT_EQ(writePlasmidFile((dir / "folder.pls").string(), plasmid).status,
              ResultStatus::Refused);

    PlasmidManager read;
    ASSERT_TRUE(readPlasmidFile(path, read));
    EXPECT_EQ(writePlasmid(read), firstBytes);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir))
        ++entries;
    // Only p.pls and the folder.pls directory remain, so neither failed save left a temporary
    // file.
    EXPECT_EQ(entries, 2u) << "no temporary files left behind";

    const Result missing = readPlasmidFile((dir / "nope.pls").string(), read);
    EXPECT_EQ(missing.status, ResultStatus::OpenFailed);
    EXPECT_EQ(missing.description(), (dir / "nope.pls").string() + ": No such file or directory");
    std::filesystem::remove_all(dir);
}
