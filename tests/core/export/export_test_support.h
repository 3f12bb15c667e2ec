#pragma once

#include "core/export/indexed_bitmap.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>
#include <unistd.h>
#include <vector>

namespace orbicle::test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes toBytes(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

inline Bytes bytesOf(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values)
        out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

inline Bytes slice(const Bytes& data, std::size_t offset, std::size_t count) {
    return Bytes(data.begin() + static_cast<long>(offset),
                 data.begin() + static_cast<long>(offset + count));
}

inline std::uint16_t u16At(const Bytes& data, std::size_t offset) {
    return static_cast<std::uint16_t>(data[offset] | (data[offset + 1] << 8));
}

inline std::uint32_t u32At(const Bytes& data, std::size_t offset) {
    return u16At(data, offset) | (std::uint32_t(u16At(data, offset + 2)) << 16);
}

inline Bytes readFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// A stream buffer that takes `capacity` bytes and then refuses, as a full disk does.
class FullDiskBuffer : public std::streambuf {
  public:
    explicit FullDiskBuffer(std::size_t capacity) : left_(capacity) {}

  protected:
    int_type overflow(int_type ch) override {
        if (left_ == 0 || traits_type::eq_int_type(ch, traits_type::eof()))
            return traits_type::eof();
        --left_;
        return ch;
    }

  private:
    std::size_t left_;
};

/// A folder of its own under the system's temporary folder, removed at the end.
class TempDir {
  public:
    // Named by process and count: test processes run side by side, and an object's address
    // may be the same in two of them.
    explicit TempDir(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                (name + "_" + std::to_string(::getpid()) + "_" + std::to_string(nextNumber()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }

  private:
    static int nextNumber() {
        static int made = 0;
        return ++made;
    }

    std::filesystem::path path_;
};

/// True when the shell finds the program.
inline bool haveTool(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

/// A Python interpreter that has Pillow: the system's own (where the Debian package
/// python3-pil installs it) or the one on the path; empty when neither has it.
inline const std::string& pythonWithPillow() {
    static const std::string found = [] {
        for (const char* python : {"/usr/bin/python3", "python3"})
            if (std::system((std::string(python) + " -c 'import PIL' >/dev/null 2>&1").c_str()) ==
                0)
                return std::string(python);
        return std::string();
    }();
    return found;
}

inline bool havePythonImaging() {
    return !pythonWithPillow().empty();
}

/// One image as Pillow decodes it: "WxH" and the pixels as red, green, blue bytes, top row
/// first; both empty when Pillow cannot read the file.
struct DecodedImage {
    std::string size;
    Bytes rgb;
};

/// Decodes the image files with Pillow, all in one run of the interpreter.
inline std::vector<DecodedImage>
decodeWithPillow(const std::vector<std::filesystem::path>& images) {
    std::string command = pythonWithPillow() +
                          " -c \"import sys\nfrom PIL import Image\nfor p in sys.argv[1:]:\n"
                          "  try:\n    im = Image.open(p); im.load()\n"
                          "    open(p + '.rgb', 'wb').write(im.convert('RGB').tobytes())\n"
                          "    open(p + '.size', 'w').write('%dx%d' % im.size)\n"
                          "  except Exception: pass\n\"";
    for (const auto& image : images)
        command += " '" + image.string() + "'";
    command += " 2>/dev/null";
    std::vector<DecodedImage> decoded(images.size());
    if (std::system(command.c_str()) != 0)
        return decoded;
    for (std::size_t i = 0; i < images.size(); ++i) {
        std::ifstream size(images[i].string() + ".size");
        std::getline(size, decoded[i].size);
        decoded[i].rgb = readFileBytes(images[i].string() + ".rgb");
    }
    return decoded;
}

/// The expected red, green, blue bytes of a bitmap, through its palette.
inline Bytes expectedRgb(const IndexedBitmap& bitmap) {
    Bytes out;
    for (std::int32_t y = 0; y < bitmap.height(); ++y)
        for (std::int32_t x = 0; x < bitmap.width(); ++x) {
            const std::uint32_t v = bitmap.pixel(x, y);
            const ColorRef c = bitmap.bitsPerPixel() == 24 ? v : bitmap.paletteEntry(v);
            out.push_back(redOf(c));
            out.push_back(greenOf(c));
            out.push_back(blueOf(c));
        }
    return out;
}

} // namespace orbicle::test
