#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string_view>

namespace orbicle::cli {

/// Collects output and hands it to the stream in large pieces as it grows: a genome has
/// millions of matches, which are written as they are formatted, never held whole.
class StreamedOutput {
  public:
    explicit StreamedOutput(std::ostream& out)
        : out_(out), buffer_(std::make_unique<char[]>(kCapacity)) {}
    StreamedOutput(const StreamedOutput&) = delete;
    StreamedOutput& operator=(const StreamedOutput&) = delete;
    ~StreamedOutput() { flush(); }

    StreamedOutput& operator<<(std::int64_t value) {
        reserve(kMaxDigits);
        used_ += writeDecimal(buffer_.get() + used_, value);
        return *this;
    }
    StreamedOutput& operator<<(std::string_view piece) {
        if (piece.size() > kCapacity / 2) {
            flush();
            out_.write(piece.data(), std::streamsize(piece.size()));
            return *this;
        }
        reserve(piece.size());
        std::memcpy(buffer_.get() + used_, piece.data(), piece.size());
        used_ += piece.size();
        return *this;
    }
    /// A literal: its length is known, so the copy is a few moves.
    template <std::size_t N> StreamedOutput& operator<<(const char (&literal)[N]) {
        static_assert(N > 0 && N < kCapacity / 2);
        reserve(N - 1);
        std::memcpy(buffer_.get() + used_, literal, N - 1);
        used_ += N - 1;
        return *this;
    }
    StreamedOutput& operator<<(char c) {
        reserve(1);
        buffer_[used_++] = c;
        return *this;
    }
    /// Pads the integer to width characters on the left.
    StreamedOutput& padded(std::int64_t value, std::size_t width) {
        char digits[kMaxDigits];
        const std::size_t length = writeDecimal(digits, value);
        if (length < width)
            *this << std::string_view(kBlanks, std::min(width - length, sizeof kBlanks - 1));
        return *this << std::string_view(digits, length);
    }
    /// Ends a record: the collected text goes out once there is enough of it.
    void endRecord() {
        if (used_ >= kFlushAt)
            flush();
    }
    void flush() {
        out_.write(buffer_.get(), std::streamsize(used_));
        used_ = 0;
    }

  private:
    static constexpr std::size_t kCapacity = std::size_t(1) << 21;
    static constexpr std::size_t kFlushAt = std::size_t(1) << 20;
    static constexpr std::size_t kMaxDigits = 24;
    static constexpr char kBlanks[] = "                                ";

    /// Writes the number in decimal two digits at a time (millions of them are written);
    /// returns the number of characters.
    static std::size_t writeDecimal(char* out, std::int64_t value) {
        static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324"
                                         "25262728293031323334353637383940414243444546474849"
                                         "50515253545556575859606162636465666768697071727374"
                                         "75767778798081828384858687888990919293949596979899";
        std::size_t sign = 0;
        std::uint64_t rest = static_cast<std::uint64_t>(value);
        if (value < 0) {
            *out++ = '-';
            sign = 1;
            rest = 0 - rest;
        }
        char reversed[kMaxDigits];
        char* const end = reversed + kMaxDigits;
        char* at = end;
        while (rest >= 100) {
            const std::size_t pair = std::size_t(rest % 100) * 2;
            rest /= 100;
            *--at = kPairs[pair + 1];
            *--at = kPairs[pair];
        }
        if (rest >= 10) {
            *--at = kPairs[rest * 2 + 1];
            *--at = kPairs[rest * 2];
        } else {
            *--at = char('0' + rest);
        }
        std::memcpy(out, at, std::size_t(end - at));
        return sign + std::size_t(end - at);
    }

    void reserve(std::size_t bytes) {
        if (used_ + bytes > kCapacity)
            flush();
    }

    std::ostream& out_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

} // namespace orbicle::cli
