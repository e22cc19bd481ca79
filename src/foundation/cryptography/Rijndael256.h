#pragma once

#include <array>
#include <cstdint>

/// Rijndael with a block and a key of 256 bits. The system's libraries have only the 128-bit block.
class Rijndael256 {
public:
    /// Eight columns of four bytes.
    using Block = std::array<uint8_t, 32>;

    explicit Rijndael256(const Block& key);

    Block Encrypt(Block block) const;
    Block Decrypt(Block block) const;

    static Block Xor(Block left, const Block& right);

private:
    static constexpr int Rounds = 14;

    std::array<Block, Rounds + 1> m_RoundKeys{};
};
