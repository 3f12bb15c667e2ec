#include "core/export/gif_lzw_encoder.h"

namespace orbicle {

GifLzwEncoder::GifLzwEncoder(ByteWriter& out, int codeSize)
    : out_(out), codeSize_(codeSize), clearCode_(1u << codeSize), endCode_((1u << codeSize) + 1) {
    pending_.reserve(256);
    restartTable();
}

void GifLzwEncoder::restartTable() {
    keys_.fill(-1);
    width_ = codeSize_ + 1;
    freeCode_ = clearCode_ + 2;
}

// Open addressing keyed by (prefix, pixel); the probe step grows 1, 3, 5, ... After a full
// round of such steps it falls back to single steps, which always reach a free slot because
// the table never holds more than 4096 entries.
int GifLzwEncoder::findSlot(std::int32_t key, std::uint32_t prefix, std::uint32_t pixel) const {
    int slot = static_cast<int>((prefix ^ (pixel << 5)) % kSlots);
    int step = 1;
    for (int probes = 0; keys_[slot] != -1 && keys_[slot] != key; ++probes) {
        if (probes < kSlots) {
            slot = (slot + step) % kSlots;
            step += 2;
        } else {
            slot = (slot + 1) % kSlots;
        }
    }
    return slot;
}

void GifLzwEncoder::addPixel(std::uint32_t pixel) {
    if (!started_) {
        writeCode(clearCode_);
        prefix_ = pixel;
        started_ = true;
        return;
    }
    const auto key = static_cast<std::int32_t>((pixel << 12) | prefix_);
    const int slot = findSlot(key, prefix_, pixel);
    if (keys_[slot] == key) {
        prefix_ = codes_[slot];
        return;
    }
    writeCode(prefix_);
    const std::uint32_t freeBefore = freeCode_;
    if (freeBefore < kMaxCodes) {
        keys_[slot] = key;
        codes_[slot] = static_cast<std::uint16_t>(freeBefore);
        ++freeCode_;
    }
    if (freeBefore == (1u << width_)) {
        if (width_ < kMaxWidth) {
            ++width_;
        } else {
            writeCode(clearCode_);
            restartTable();
        }
    }
    prefix_ = pixel;
}

void GifLzwEncoder::finish() {
    if (started_) {
        writeCode(prefix_);
        // The decoder adds an entry for this last code too and widens before the end code.
        if (freeCode_ == (1u << width_) && width_ < kMaxWidth)
            ++width_;
    } else {
        writeCode(clearCode_);
    }
    writeCode(endCode_);
    if (bitCount_ > 0)
        pending_.push_back(static_cast<std::uint8_t>(bitBuffer_ & 0xFF));
    bitBuffer_ = 0;
    bitCount_ = 0;
    if (!pending_.empty())
        writePendingBlock();
    out_.u8(0);
}

void GifLzwEncoder::writeCode(std::uint32_t code) {
    if (pending_.size() >= 254)
        writePendingBlock();
    bitBuffer_ |= code << bitCount_;
    bitCount_ += width_;
    while (bitCount_ >= 8) {
        pending_.push_back(static_cast<std::uint8_t>(bitBuffer_ & 0xFF));
        bitBuffer_ >>= 8;
        bitCount_ -= 8;
    }
}

void GifLzwEncoder::writePendingBlock() {
    out_.u8(static_cast<std::uint8_t>(pending_.size()));
    out_.bytes(pending_);
    pending_.clear();
}

} // namespace orbicle
