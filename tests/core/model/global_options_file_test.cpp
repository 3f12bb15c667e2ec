/*
 * Checks the byte layout of the global options file against a stream built by hand, that reading
 * that stream restores every field, and that failed reads, whether from truncated input or a
 * missing file, leave the options object exactly as it was.
 */
#include "byte_builder.h"

#include "core/model/global_options_file.h"

#include <gtest/gtest.h>

using namespace orbicle;

TEST(GlobalOptionsFile, LayoutAndRoundTrip) {
    GlobalOptions options;
    options.textFont = FontDescr{0x0000FF, 140, 700, "Times New Roman", 0x02};
    options.arcFont.faceName = "Courier New";
    options.reservedFlag = true;
    options.geometricArcs = false;
    ByteBuilder expected;
    expected.header().font("Times New Roman", 140, 0x0000FF, 0x02, 700).font().font("Courier New");
    expected.u32(1).u32(0);
    EXPECT_EQ(writeGlobalOptions(options), expected.bytes());

    GlobalOptions read;
    ASSERT_TRUE(readGlobalOptions(expected.bytes(), read));
    EXPECT_EQ(read, options);
}

TEST(GlobalOptionsFile, DefaultsAndFailuresKeepWhatWasThere) {
    const GlobalOptions defaults;
    EXPECT_TRUE(defaults.geometricArcs);
    EXPECT_FALSE(defaults.reservedFlag);
    EXPECT_EQ(defaults.textFont, (FontDescr{0, 120, 400, "Arial", 0}));

    const std::string good = writeGlobalOptions(defaults);
    // Every proper prefix of a valid file must fail, and geometricArcs set to false, unlike its
    // default, shows that no field was written into the options before the failure.
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        GlobalOptions options;
        options.geometricArcs = false;
        EXPECT_FALSE(readGlobalOptions(std::string_view(good).substr(0, cut), options));
        EXPECT_FALSE(options.geometricArcs) << "unchanged after a failed read at " << cut;
    }
    GlobalOptions options;
    EXPECT_EQ(readGlobalOptionsFile("/nonexistent/ORBICLE.CFG", options).status,
              ResultStatus::OpenFailed);
    EXPECT_EQ(options, defaults);
}
