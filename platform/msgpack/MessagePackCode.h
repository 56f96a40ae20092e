/*
 * Names the lead bytes that say what kind of MessagePack value comes next and, for the fix forms,
 * also its small value or length. The reader compares a peeked byte with these constants to pick a
 * decoding branch, and FormatName turns the same byte into text for its error message. The ranges
 * and single codes together cover all 256 byte values without overlap, and FormatName relies on
 * that.
 */
#pragma once
// MessagePack format bytes and the names used in error texts.
#include <cstdint>
#include <string_view>

namespace Halvrek::Wire::MessagePackCode {

inline constexpr uint8_t MinFixInt = 0x00, MaxFixInt = 0x7f;
// The low four bits are the entry count, so 0x83 opens a map of three entries.
inline constexpr uint8_t MinFixMap = 0x80, MaxFixMap = 0x8f;
inline constexpr uint8_t MinFixArray = 0x90, MaxFixArray = 0x9f;
// The low five bits are the byte length, so 0xa5 is followed by five bytes of text.
inline constexpr uint8_t MinFixStr = 0xa0, MaxFixStr = 0xbf;
inline constexpr uint8_t Nil = 0xc0, NeverUsed = 0xc1, False = 0xc2, True = 0xc3;
inline constexpr uint8_t Bin8 = 0xc4, Bin16 = 0xc5, Bin32 = 0xc6;
inline constexpr uint8_t Ext8 = 0xc7, Ext16 = 0xc8, Ext32 = 0xc9;
inline constexpr uint8_t Float32 = 0xca, Float64 = 0xcb;
inline constexpr uint8_t UInt8 = 0xcc, UInt16 = 0xcd, UInt32 = 0xce, UInt64 = 0xcf;
inline constexpr uint8_t Int8 = 0xd0, Int16 = 0xd1, Int32 = 0xd2, Int64 = 0xd3;
inline constexpr uint8_t FixExt1 = 0xd4, FixExt2 = 0xd5, FixExt4 = 0xd6, FixExt8 = 0xd7, FixExt16 = 0xd8;
inline constexpr uint8_t Str8 = 0xd9, Str16 = 0xda, Str32 = 0xdb;
inline constexpr uint8_t Array16 = 0xdc, Array32 = 0xdd, Map16 = 0xde, Map32 = 0xdf;
// The byte is its own value in two's complement: 0xff is -1 and 0xe0 is -32.
inline constexpr uint8_t MinNegativeFixInt = 0xe0, MaxNegativeFixInt = 0xff;

inline constexpr int8_t TimestampExtensionType = -1;

// The format's own names, as the unexpected-code error prints them.
constexpr std::string_view FormatName(uint8_t code) {
    if (code <= MaxFixInt) return "positive fixint";
    if (code <= MaxFixMap) return "fixmap";
    if (code <= MaxFixArray) return "fixarray";
    if (code <= MaxFixStr) return "fixstr";
    if (code >= MinNegativeFixInt) return "negative fixint";
    // Only 0xc0 to 0xdf gets this far, and the default stands for the single code without a case,
    // 0xdf.
    switch (code) {
        case Nil: return "nil";
        case NeverUsed: return "never used";
        case False: return "false";
        case True: return "true";
        case Bin8: return "bin 8";
        case Bin16: return "bin 16";
        case Bin32: return "bin 32";
        case Ext8: return "ext 8";
        case Ext16: return "ext 16";
        case Ext32: return "ext 32";
        case Float32: return "float 32";
        case Float64: return "float 64";
        case UInt8: return "uint 8";
        case UInt16: return "uint 16";
        case UInt32: return "uint 32";
        case UInt64: return "uint 64";
        case Int8: return "int 8";
        case Int16: return "int 16";
        case Int32: return "int 32";
        case Int64: return "int 64";
        case FixExt1: return "fixext 1";
        case FixExt2: return "fixext 2";
        case FixExt4: return "fixext 4";
        case FixExt8: return "fixext 8";
        case FixExt16: return "fixext 16";
        case Str8: return "str 8";
        case Str16: return "str 16";
        case Str32: return "str 32";
        case Array16: return "array 16";
        case Array32: return "array 32";
        case Map16: return "map 16";
        default: return "map 32";
    }
}

} // namespace Halvrek::Wire::MessagePackCode
