#pragma once

// One piece of work a worker thread runs; true when it succeeded.
class IThreadRunnabl
{
public:
    virtual ~IThreadRunnabl() = default;
    virtual bool run() = 0;
};
