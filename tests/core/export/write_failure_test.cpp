/*
 * Checks how each export writer fails. writers() pairs, for GIF, PCX, TIFF and placeable metafile
 * output, a function that writes to a stream with one that writes a named file and returns a
 * Result. sampleBitmap() gives them a 40×30 8-bit image. The stream writers must throw XGraphError
 * when output is cut short. The file writers must report open failures, unsupported images, size
 * limits and non-regular targets through status and reason. They must leave no partial or
 * temporary files and keep an existing file's previous content.
 */
#include "core/export/gif_writer.h"
#include "core/export/pcx_writer.h"
#include "core/export/placeable_metafile.h"
#include "core/export/tiff_writer.h"
#include "core/export/xgraph_error.h"
#include "export_test_support.h"
#include "support/file_size_limit.h"

#include <functional>
#include <gtest/gtest.h>

namespace orbicle {
namespace {

struct Writer {
    const char* name;
    std::function<void(std::ostream&, const IndexedBitmap&)> toStream;
    std::function<Result(const IndexedBitmap&, const std::string&)> toFile;
};

// The metafile writers ignore the bitmap and write these 200 bytes under a placeable header.
const std::vector<std::uint8_t> kMetafile(200, 0x11);

std::vector<Writer> writers() {
    return {
        {"gif", [](std::ostream& o, const IndexedBitmap& b) { writeGif(o, b, "comment"); },
         [](const IndexedBitmap& b, const std::string& p) { return writeGifFile(b, p, "c"); }},
        {"pcx", [](std::ostream& o, const IndexedBitmap& b) { writePcx(o, b); },
         [](const IndexedBitmap& b, const std::string& p) { return writePcxFile(b, p); }},
        {"tiff", [](std::ostream& o, const IndexedBitmap& b) { writeTiff(o, b, "text"); },
         [](const IndexedBitmap& b, const std::string& p) { return writeTiffFile(b, p, "t"); }},
        {"wmf",
         [](std::ostream& o, const IndexedBitmap&) {
             writePlaceableMetafile(o, {0, 0, 10, 10}, kMetafile);
         },
         [](const IndexedBitmap&, const std::string& p) {
             return writePlaceableMetafileFile(p, {0, 0, 10, 10}, kMetafile);
         }},
    };
}

IndexedBitmap sampleBitmap() {
    IndexedBitmap bitmap(40, 30, 8);
    for (std::int32_t y = 0; y < 30; ++y)
        for (std::int32_t x = 0; x < 40; ++x)
            bitmap.setPixel(x, y, static_cast<std::uint32_t>((x * 7 + y * 13) % 256));
    return bitmap;
}

TEST(ExportWriteFailure, EveryShortWriteRaisesXGraphError) {
    const IndexedBitmap bitmap = sampleBitmap();
    for (const Writer& writer : writers()) {
        std::ostringstream whole;
        writer.toStream(whole, bitmap);
        // The complete output size sets the cut points, so every capacity tried is below a full
        // file.
        const std::size_t size = whole.str().size();
        // Cut the output off at the start, inside the header, in the middle and one byte short.
        for (std::size_t capacity : {std::size_t(0), std::size_t(5), size / 2, size - 1}) {
            test::FullDiskBuffer buffer(capacity);
            std::ostream out(&buffer);
            EXPECT_THROW(writer.toStream(out, bitmap), XGraphError)
                << writer.name << " cut at " << capacity;
        }
    }
}

TEST(ExportWriteFailure, FileThatCannotBeCreatedGivesTheReason) {
    test::TempDir dir("orbicle_export_fail");
    const IndexedBitmap bitmap = sampleBitmap();
    for (const Writer& writer : writers()) {
        const auto path = dir.file("missing_folder") / "out.bin";
        // The parent folder does not exist, so opening fails and the reason is the system's
        // message.
        const Result result = writer.toFile(bitmap, path.string());
        EXPECT_EQ(result.status, ResultStatus::OpenFailed) << writer.name;
        EXPECT_EQ(result.reason, "No such file or directory") << writer.name;
        EXPECT_FALSE(std::filesystem::exists(path));
        const auto good = dir.file(std::string("out.") + writer.name);
        // A Result converts to true on success.
        EXPECT_TRUE(writer.toFile(bitmap, good.string())) << writer.name;
        EXPECT_GT(std::filesystem::file_size(good), 0u);
    }
}

TEST(ExportWriteFailure, ABitmapWithoutAGifFormWritesNothing) {
    test::TempDir dir("orbicle_export_form");
    const auto path = dir.file("deep.gif");
    // A 24-bit bitmap has no GIF form, so the writer reports Unsupported without creating the
    // file.
    const Result result = writeGifFile(IndexedBitmap(4, 4, 24), path.string(), "c");
    EXPECT_EQ(result.status, ResultStatus::Unsupported);
    EXPECT_EQ(result.reason, "the image cannot be stored in this format");
    EXPECT_FALSE(std::filesystem::exists(path));
    // An empty directory shows that no temporary file was left behind either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("")),
                            std::filesystem::directory_iterator()),
              0);
}

TEST(ExportWriteFailure, FullDiskKeepsThePreviousFileAndDevicesAreRefused) {
    test::TempDir dir("orbicle_export_full");
    const IndexedBitmap bitmap = sampleBitmap();
    for (const Writer& writer : writers()) {
        const auto path = dir.file(std::string("old.") + writer.name);
        // Each target starts out holding "previous", so the later check can show that a failed
        // write left it untouched.
        std::ofstream(path, std::ios::binary) << "previous";
        Result result;
        {
            test::FileSizeLimit limit(100);
            result = writer.toFile(bitmap, path.string());
        }
        EXPECT_EQ(result.status, ResultStatus::WriteFailed) << writer.name;
        EXPECT_EQ(result.reason, "File too large") << writer.name;
        EXPECT_EQ(test::readFileBytes(path), test::toBytes("previous")) << writer.name;

        // /dev/full is not a regular file, so the writer refuses it.
        const Result device = writer.toFile(bitmap, "/dev/full");
        EXPECT_EQ(device.status, ResultStatus::Refused) << writer.name;
        EXPECT_EQ(device.reason, "not a regular file") << writer.name;
    }
    // Four files remain, one old.* file per writer.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("")),
                            std::filesystem::directory_iterator()),
              4)
        << "no temporary files left behind";
}

} // namespace
} // namespace orbicle
