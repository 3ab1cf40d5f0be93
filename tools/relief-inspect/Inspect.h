// SPDX-License-Identifier: MIT
// The report relief-inspect prints about a scene blob.
#pragma once

#include <cstdint>
#include <ostream>
#include <span>

// Compiles `blob` with the scene readers, GL counted instead of drawn, and writes `key: value`
// lines to `out`; returns 0. On a read failure writes only "error: <message>" to `err` and
// returns 1.
int Inspect(std::span<const std::uint8_t> blob, std::ostream& out, std::ostream& err);
