// An operand as robot code holds it: the compiler encodes it, the disassembler reads
// it back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "language/code_bytes.h"

namespace zq1c {

enum class OperandEncoding : std::uint8_t {
    kImmediate,  // type byte 00, the 16-bit value
    kDirect,     // type byte 01, the address of the word
    kIndexed,    // type byte 02, the array's address, the address of the index
    kByte,       // one byte, a number from 0 to 255
    kString,     // the text's characters and a 0 byte
};

struct Operand {
    OperandEncoding encoding = OperandEncoding::kImmediate;
    std::uint16_t value = 0;  // the value, the address, the array's address or the byte
    std::uint16_t index = 0;  // Indexed: the address of the word that holds the index
    std::string text;         // String: the characters, without the closing 0 byte
};

inline Operand immediate_operand(std::uint16_t value) {
    return {OperandEncoding::kImmediate, value, 0, {}};
}
inline Operand direct_operand(std::uint16_t address) {
    return {OperandEncoding::kDirect, address, 0, {}};
}
inline Operand indexed_operand(std::uint16_t array, std::uint16_t index) {
    return {OperandEncoding::kIndexed, array, index, {}};
}

// The bytes the operand takes in the code.
inline std::size_t encoded_size(const Operand& operand) {
    switch (operand.encoding) {
    case OperandEncoding::kImmediate:
    case OperandEncoding::kDirect: return 3;
    case OperandEncoding::kIndexed: return 5;
    case OperandEncoding::kByte: return 1;
    case OperandEncoding::kString: return operand.text.size() + 1;
    }
    return 0;
}

// Writes the encoded_size(operand) bytes of the operand to `out`, words low byte first.
template <typename PutByte>
void encode_operand(const Operand& operand, PutByte put) {
    auto put_word = [&](std::uint16_t word) {
        put(static_cast<std::uint8_t>(word & 0xFF));
        put(static_cast<std::uint8_t>(word >> 8));
    };
    switch (operand.encoding) {
    case OperandEncoding::kImmediate: put(kImmediate); put_word(operand.value); return;
    case OperandEncoding::kDirect: put(kDirect); put_word(operand.value); return;
    case OperandEncoding::kIndexed:
        put(kIndexed);
        put_word(operand.value);
        put_word(operand.index);
        return;
    case OperandEncoding::kByte: put(static_cast<std::uint8_t>(operand.value)); return;
    case OperandEncoding::kString:
        for (char c : operand.text) put(static_cast<std::uint8_t>(c));
        put(0);
        return;
    }
}

}  // namespace zq1c
