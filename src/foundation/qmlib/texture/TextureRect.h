#pragma once

namespace QMLib {

/// Whole pixels. Rows count downwards, and right and bottom lie just outside.
struct TextureRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    int area() const { return width * height; }

    void Apply(int newLeft, int newTop, int newWidth, int newHeight) { *this = {newLeft, newTop, newWidth, newHeight}; }
    bool GreaterEqual(int otherWidth, int otherHeight) const { return width >= otherWidth && height >= otherHeight; }

    bool Contains(const TextureRect& other) const {
        return other.left >= left && other.right() <= right() && other.top >= top && other.bottom() <= bottom();
    }

    bool Intersect(const TextureRect& other) const {
        return left < other.right() && other.left < right() && top < other.bottom() && other.top < bottom();
    }

    bool operator==(const TextureRect&) const = default;
};

} // namespace QMLib
