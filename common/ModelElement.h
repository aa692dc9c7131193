#pragma once

// The two flags that every class of a file's model carries. They are not data: no element's
// equality looks at them.
class ModelElement {
public:
    explicit ModelElement(bool verbose = false) : mVerbose(verbose) {}

    // True after a load that succeeded completely. Loaders report through this, never by throwing.
    bool IsGood() const { return mGoodData; }

protected:
    bool mVerbose;
    bool mGoodData = false;
};
