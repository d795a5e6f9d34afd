#pragma once

// One of the window's four working areas. Choosing an area runs the enter
// steps of the chosen one and the leave steps of the other three.
class Area
{
public:
    virtual ~Area() = default;
    virtual void enter() = 0;
    virtual void leave() = 0;
};
