// Reads big-endian numbers from a byte string without ever going past its end. Window-free.
#ifndef TINTWELL_BYTE_READER_H
#define TINTWELL_BYTE_READER_H

#include <cstdint>
#include <cstring>
#include <string>

struct ByteReader {
    const std::string& bytes;
    size_t at;
    size_t end;  // a block's end; the whole string at first

    explicit ByteReader(const std::string& data) : bytes(data), at(0), end(data.size()) {}

    size_t Left() const { return end - at; }

    bool Skip(uint64_t count)
    {
        if (count > Left())
            return false;
        at += (size_t)count;
        return true;
    }
    bool U16(uint32_t* value)
    {
        if (Left() < 2)
            return false;
        *value = (uint32_t)(unsigned char)bytes[at] << 8 | (unsigned char)bytes[at + 1];
        at += 2;
        return true;
    }
    bool U32(uint32_t* value)
    {
        uint32_t high, low;
        if (Left() < 4 || !U16(&high) || !U16(&low))
            return false;
        *value = high << 16 | low;
        return true;
    }
    bool Float(float* value)
    {
        uint32_t raw;
        if (!U32(&raw))
            return false;
        std::memcpy(value, &raw, sizeof *value);  // IEEE single precision on every build here
        return true;
    }
};

#endif
