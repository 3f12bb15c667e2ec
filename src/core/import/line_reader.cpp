/*
 * Implements LineReader over a fixed 64 KiB buffer that is refilled from the stream. next() copies
 * bytes into line_ up to a CR or LF, refilling when the buffer runs out, and cuts lines longer
 * than kMaxPiece into pieces. bufferOffset_ plus pos_ gives the stream offset of each line start.
 * findLineEnd caches the position of the next LF, endLine consumes the LF of a CR LF pair even
 * across a refill, and seek resets all buffer state so that reading restarts at any offset.
 */
#include "core/import/line_reader.h"

#include "core/import/stream_size.h"

#include <algorithm>
#include <cstring>

namespace orbicle {

namespace {
constexpr std::size_t kBufferSize = std::size_t{64} * 1024;
}

LineReader::LineReader(std::istream& in) : in_(in), buffer_(kBufferSize), size_(bytesToEndOf(in)) {}

const char* LineReader::findLineEnd(const char* first, const char* last) {
    const auto at = static_cast<std::size_t>(first - buffer_.data());
    // Searches again only when the cached LF lies behind `first` or none is known. memchr scans to
    // end_ rather than to `last`, so the cached position stays valid for the following pieces.
    if (lineFeedAt_ < at || lineFeedAt_ == kUnknown) {
        const void* found = std::memchr(first, '\n', end_ - at);
        lineFeedAt_ =
            found != nullptr
                ? static_cast<std::size_t>(static_cast<const char*>(found) - buffer_.data())
                : end_;
    }
    const char* lineFeed = std::min<const char*>(buffer_.data() + lineFeedAt_, last);
    const void* carriageReturn =
        std::memchr(first, '\r', static_cast<std::size_t>(lineFeed - first));
    return carriageReturn != nullptr ? static_cast<const char*>(carriageReturn) : lineFeed;
}

bool LineReader::fill() {
    // The bytes of the used-up buffer are added before the reset so that offsets keep counting
    // from the stream start.
    bufferOffset_ += end_;
    pos_ = end_ = 0;
    lineFeedAt_ = kUnknown;
    if (!in_.good())
        return false;
    in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    end_ = static_cast<std::size_t>(std::max<std::streamsize>(in_.gcount(), 0));
    return end_ > 0;
}

bool LineReader::peekIs(char c) {
    if (pos_ == end_ && !fill())
        return false;
    return buffer_[pos_] == c;
}

void LineReader::endLine() {
    const char ending = buffer_[pos_++];
    // peekIs may refill the buffer, so a CR at the end of one buffer and an LF at the start of the
    // next still make one line end.
    if (ending == '\r' && peekIs('\n'))
        ++pos_;
}

bool LineReader::next() {
    line_.clear();
    lineStart_ = bufferOffset_ + pos_;
    continued_ = pendingContinuation_;
    pendingContinuation_ = false;
    bool gotAny = false;
    for (;;) {
        if (pos_ == end_ && !fill()) {
            if (!gotAny) {
                atEnd_ = true;
                continued_ = false;
                return false;
            }
            return true;
        }
        // When a piece is full and the next byte ends the line, that line end is consumed now so
        // that no empty line follows; otherwise the next call returns a continued piece.
        if (line_.size() >= kMaxPiece) {
            const char c = buffer_[pos_];
            if (c != '\n' && c != '\r') {
                pendingContinuation_ = true;
                return true;
            }
            endLine();
            return true;
        }
        const char* first = buffer_.data() + pos_;
        const char* last = buffer_.data() + end_;
        const std::size_t room = kMaxPiece - line_.size();
        if (static_cast<std::size_t>(last - first) > room)
            last = first + room;
        const char* stop = findLineEnd(first, last);
        line_.append(first, stop);
        gotAny = true;
        pos_ += static_cast<std::size_t>(stop - first);
        // No line end in the part scanned: loop to refill the buffer or to hit the piece limit.
        if (stop == last)
            continue;
        endLine();
        return true;
    }
}

void LineReader::seek(std::uint64_t offset) {
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(offset));
    bufferOffset_ = offset;
    pos_ = end_ = 0;
    lineFeedAt_ = kUnknown;
    atEnd_ = false;
    pendingContinuation_ = false;
    continued_ = false;
    line_.clear();
}

} // namespace orbicle
