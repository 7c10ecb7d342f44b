#pragma once

#include <QString>

// Numbers read from text the platform's way: leading blanks, an optional sign and the digits that
// follow; anything after them is ignored, and a text that does not begin so reads as 0.
class StringValue final
{
public:
    StringValue() = delete;

    static int intValue(const QString &text);
    // A number read the same way: the fraction dropped, past the range the nearest end, NaN as 0.
    static int intValue(double number);
};
