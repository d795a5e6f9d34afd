#pragma once

// The game's rule: a primary dominates a colour when its component is
// strictly larger than both others; otherwise none does.
enum class Dominant { Rojo, Verde, Azul, Ninguno };

constexpr Dominant dominantPrimary(int red, int green, int blue)
{
    if (red > green && red > blue)
        return Dominant::Rojo;
    if (green > red && green > blue)
        return Dominant::Verde;
    if (blue > red && blue > green)
        return Dominant::Azul;
    return Dominant::Ninguno;
}
