/*
 * Implements Rijndael for 32-byte blocks and keys, with its substitution tables computed at
 * compile time. The constructor expands the key into a chain of round keys. Encrypt substitutes,
 * shifts, mixes and adds a round key in each round, and Decrypt undoes those steps in reverse
 * order.
 */
#include "foundation/cryptography/Rijndael256.h"

#include <bit>

namespace {

using Block = Rijndael256::Block;
using Table = std::array<uint8_t, 256>;
using Column = std::array<uint8_t, 4>;

constexpr int Rows = 4;
constexpr int Columns = 8;
// Blocks are stored column by column, so the byte at a row and column has the index column * 4 +
// row. These are the shifts for eight columns; narrower blocks use others.
constexpr std::array<int, Rows> RowShifts = {0, 1, 3, 4};
constexpr Column MixFactors = {2, 3, 1, 1};
constexpr Column UnmixFactors = {14, 11, 13, 9};

/// The product in the cipher's field.
constexpr uint8_t Multiply(uint8_t left, uint8_t right) {
    uint8_t product = 0;
    for (; right != 0; right >>= 1) {
        if (right & 1) product ^= left;
        // Doubles left and folds an overflow back into eight bits: 0x80 doubled gives 0x1b.
        left = static_cast<uint8_t>((left << 1) ^ (left & 0x80 ? 0x1b : 0));
    }
    return product;
}

// The powers of 3 run through the field, and those of its inverse run through the inverses.
constexpr Table MakeSubstitutes() {
    constexpr uint8_t Offset = 0x63;
    constexpr uint8_t InverseOfThree = 0xf6;
    // Sets entry 0 alone, since zero has no inverse and the loop does not reach it.
    Table table{Offset};
    uint8_t value = 1;
    uint8_t inverse = 1;
    do {
        // For value 1 the inverse is 1 too, and the entry becomes 0x63 ^ 0x1f = 0x7c.
        table[value] = Offset ^ inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^ std::rotl(inverse, 3) ^
                       std::rotl(inverse, 4);
        value = Multiply(value, 3);
        inverse = Multiply(inverse, InverseOfThree);
    } while (value != 1);
    return table;
}

// Works because the table holds each byte value exactly once; otherwise entries would be lost.
constexpr Table Inverted(const Table& table) {
    Table inverted{};
    for (size_t index = 0; index < table.size(); ++index) {
        inverted[table[index]] = static_cast<uint8_t>(index);
    }
    return inverted;
}

constexpr Table Substitutes = MakeSubstitutes();
constexpr Table Originals = Inverted(Substitutes);

/// Puts each byte through the table, and shifts the rows left (1) or right (-1).
Block SubstituteAndShift(const Block& block, const Table& table, int direction) {
    Block result{};
    for (int column = 0; column < Columns; ++column) {
        for (int row = 0; row < Rows; ++row) {
            // Adding Columns keeps the sum from going negative: column 0 in row 3, shifted right,
            // reads column 0 + 8 - 4 = 4.
            const int source = (column + Columns + direction * RowShifts[row]) % Columns;
            result[column * Rows + row] = table[block[source * Rows + row]];
        }
    }
    return result;
}

Block MixColumns(const Block& block, const Column& factors) {
    Block result{};
    for (int index = 0; index < Rows * Columns; ++index) {
        const int top = index - index % Rows;
        for (int step = 0; step < Rows; ++step) {
            // Starts at the byte's own row and wraps around within its column, so row 3 takes rows
            // 3, 0, 1 and 2 with factors 0 to 3.
            result[index] ^= Multiply(block[top + (index + step) % Rows], factors[step]);
        }
    }
    return result;
}

Block NextRoundKey(Block key, uint8_t roundConstant) {
    key[0] ^= roundConstant;
    // Must run upwards in place: column 0 needs the last column of the old key, while the later
    // columns build on the new column to their left.
    for (int index = 0; index < Rows * Columns; ++index) {
        const int column = index / Rows;
        if (column == 0) {
            key[index] ^= Substitutes[key[(Columns - 1) * Rows + (index + 1) % Rows]];
        } else {
            // The middle column passes through the table as well, but without the rotation used
            // for column 0.
            key[index] ^= column == Columns / 2 ? Substitutes[key[index - Rows]] : key[index - Rows];
        }
    }
    return key;
}

} // namespace

Rijndael256::Rijndael256(const Block& key) : m_RoundKeys{key} {
    uint8_t roundConstant = 1;
    for (int round = 1; round <= Rounds; ++round) {
        m_RoundKeys[round] = NextRoundKey(m_RoundKeys[round - 1], roundConstant);
        // Doubled in the field, so 0x80 is followed by 0x1b rather than by zero.
        roundConstant = Multiply(roundConstant, 2);
    }
}

Block Rijndael256::Encrypt(Block block) const {
    block = Xor(block, m_RoundKeys[0]);
    for (int round = 1; round <= Rounds; ++round) {
        block = SubstituteAndShift(block, Substitutes, 1);
        // The last round has no mixing, and Decrypt skips it for the same round.
        if (round < Rounds) block = MixColumns(block, MixFactors);
        block = Xor(block, m_RoundKeys[round]);
    }
    return block;
}

Block Rijndael256::Decrypt(Block block) const {
    for (int round = Rounds; round >= 1; --round) {
        // The key comes off before unmixing, because Encrypt added it after mixing.
        block = Xor(block, m_RoundKeys[round]);
        if (round < Rounds) block = MixColumns(block, UnmixFactors);
        block = SubstituteAndShift(block, Originals, -1);
    }
    return Xor(block, m_RoundKeys[0]);
}

Block Rijndael256::Xor(Block left, const Block& right) {
    for (size_t index = 0; index < left.size(); ++index) {
        left[index] ^= right[index];
    }
    return left;
}
