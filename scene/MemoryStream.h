// SPDX-License-Identifier: MIT
// A sequential byte source over bytes held in memory, read in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

// Reads forward through a span it does not own. A read that wants more than is left consumes
// the rest and puts the stream into a failure state that sticks: every later read fails too.
// Ending exactly on the last byte is not a failure.
class MemoryStream {
 public:
  explicit MemoryStream(std::span<const std::uint8_t> bytes) noexcept
      : FBegin(bytes.data()), FPos(bytes.data()), FEnd(bytes.data() + bytes.size()) {}

  // Copies the next `n` bytes to `dst`; false (and failed from now on) when fewer are left, in
  // which case what was left has been copied and consumed.
  bool Read(void* dst, std::size_t n) noexcept {
    if (Fits(n)) [[likely]] {
      std::memcpy(dst, FPos, n);
      FPos += n;
      return true;
    }
    if (Remaining() != 0) std::memcpy(dst, FPos, Remaining());
    return Fail();
  }

  // The next `n` bytes where they lie, consumed; null (and failed) when fewer are left. Lets a
  // reader look at a long run without copying it or reserving room for a length it was told.
  const std::uint8_t* Take(std::size_t n) noexcept {
    if (Fits(n)) [[likely]] {
      const std::uint8_t* at = FPos;
      FPos += n;
      return at;
    }
    Fail();
    return nullptr;
  }

  bool Failed() const noexcept { return FFailed; }
  std::size_t Position() const noexcept { return static_cast<std::size_t>(FPos - FBegin); }
  std::size_t Size() const noexcept { return static_cast<std::size_t>(FEnd - FBegin); }
  std::size_t Remaining() const noexcept { return static_cast<std::size_t>(FEnd - FPos); }

 private:
  // A failed stream has nothing left, so only an empty read needs to look at the flag: for the
  // constant sizes of the hot path this is a single comparison.
  bool Fits(std::size_t n) const noexcept { return n <= Remaining() && (n != 0 || !FFailed); }

  bool Fail() noexcept {
    FPos = FEnd;
    FFailed = true;
    return false;
  }

  const std::uint8_t* FBegin;
  const std::uint8_t* FPos;
  const std::uint8_t* FEnd;
  bool FFailed = false;
};
