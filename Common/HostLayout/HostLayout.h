// Fixed-layout string, vector and ordered map for the records the host reads in place.
// Their byte layout is the one the host's standard library uses (32-bit build: 16, 16 and 20 bytes);
// the rest of the code keeps the standard library. All storage comes from one allocator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <utility>

namespace nHostLayout {

// The one allocator of these containers (the C runtime's heap). Throws std::bad_alloc when empty.
void* mAllocate(std::size_t bytes);
void mRelease(void* block) noexcept;

// Narrow string: byte 0 allocator state, then the address of the characters, the length and the
// capacity. The characters end with a zero byte and the byte before the first one is a share count
// (always 0: strings here are never shared). A string that never held characters has no storage.
class tHostString {
public:
    tHostString() noexcept = default;
    tHostString(const char* text) { mAssign(text); }
    tHostString(const char* text, std::size_t length) { mAssign(text, length); }
    tHostString(const std::string& text) { mAssign(text.data(), text.size()); }
    tHostString(const tHostString& other) { mAssign(other.mData(), other.fLength); }
    tHostString(tHostString&& other) noexcept { mSwap(other); }
    ~tHostString() { mFreeStorage(); }

    tHostString& operator=(const tHostString& other);
    tHostString& operator=(tHostString&& other) noexcept;
    tHostString& operator=(const char* text)
    {
        mAssign(text);
        return *this;
    }
    tHostString& operator=(const std::string& text)
    {
        mAssign(text.data(), text.size());
        return *this;
    }

    void mAssign(const char* text);  // null counts as empty
    void mAssign(const char* text, std::size_t length);
    void mClear() noexcept;  // keeps the storage

    const char* mData() const noexcept { return fChars ? fChars : ""; }
    const char* c_str() const noexcept { return mData(); }
    std::size_t mLength() const noexcept { return fLength; }
    std::size_t size() const noexcept { return fLength; }
    std::size_t mCapacity() const noexcept { return fCapacity; }
    bool empty() const noexcept { return fLength == 0; }
    bool mHasStorage() const noexcept { return fChars != nullptr; }
    std::string mStr() const { return std::string(mData(), fLength); }

    bool operator==(const tHostString& other) const noexcept;
    bool operator==(const char* text) const noexcept;
    bool operator!=(const tHostString& other) const noexcept { return !(*this == other); }

    void mSwap(tHostString& other) noexcept;

private:
    void mFreeStorage() noexcept;

    std::uint8_t fAllocState = 0;
    char* fChars = nullptr;
    std::size_t fLength = 0;
    std::size_t fCapacity = 0;
};

// Vector: byte 0 allocator state, then the addresses of the first element, one past the last
// element and one past the reserved storage (all null while nothing was reserved).
template <class T>
class tHostVector {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    tHostVector() noexcept = default;
    tHostVector(const tHostVector& other) { mAppendAll(other); }
    tHostVector(tHostVector&& other) noexcept { mSwap(other); }
    ~tHostVector() { mDestroyAll(); }

    tHostVector& operator=(const tHostVector& other)
    {
        if (this != &other) {
            tHostVector copy(other);
            mSwap(copy);
        }
        return *this;
    }
    tHostVector& operator=(tHostVector&& other) noexcept
    {
        if (this != &other) {
            tHostVector gone(std::move(other));
            mSwap(gone);
        }
        return *this;
    }

    std::size_t size() const noexcept { return static_cast<std::size_t>(fLast - fFirst); }
    std::size_t capacity() const noexcept { return static_cast<std::size_t>(fEnd - fFirst); }
    bool empty() const noexcept { return fFirst == fLast; }

    T* begin() noexcept { return fFirst; }
    T* end() noexcept { return fLast; }
    const T* begin() const noexcept { return fFirst; }
    const T* end() const noexcept { return fLast; }
    T& operator[](std::size_t i) noexcept { return fFirst[i]; }
    const T& operator[](std::size_t i) const noexcept { return fFirst[i]; }
    T& back() noexcept { return fLast[-1]; }
    const T& back() const noexcept { return fLast[-1]; }

    void reserve(std::size_t count)
    {
        if (count <= capacity()) {
            return;
        }
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) {
            throw std::bad_alloc();  // the byte count would wrap around
        }
        T* storage = static_cast<T*>(mAllocate(count * sizeof(T)));
        T* out = storage;
        try {
            for (T* in = fFirst; in != fLast; ++in, ++out) {
                new (out) T(*in);
            }
        } catch (...) {
            while (out != storage) {
                (--out)->~T();
            }
            mRelease(storage);
            throw;
        }
        const std::size_t count_held = size();
        mDestroyAll();
        fFirst = storage;
        fLast = storage + count_held;
        fEnd = storage + count;
    }

    void push_back(const T& value)
    {
        if (fLast == fEnd) {
            // The value may live inside this vector: copy it before the storage moves.
            T copy(value);
            reserve(mGrownCapacity());
            new (fLast) T(std::move(copy));
        } else {
            new (fLast) T(value);
        }
        ++fLast;
    }

    void pop_back() noexcept
    {
        --fLast;
        fLast->~T();
    }

    // Destroys the elements and keeps the storage.
    void clear() noexcept
    {
        while (fLast != fFirst) {
            (--fLast)->~T();
        }
    }

    void mSwap(tHostVector& other) noexcept
    {
        std::swap(fFirst, other.fFirst);
        std::swap(fLast, other.fLast);
        std::swap(fEnd, other.fEnd);
    }

private:
    std::size_t mGrownCapacity() const noexcept
    {
        const std::size_t held = capacity();
        return held == 0 ? 4 : held * 2;
    }

    void mAppendAll(const tHostVector& other)
    {
        reserve(other.size());
        for (const T& value : other) {
            push_back(value);
        }
    }

    void mDestroyAll() noexcept
    {
        clear();
        mRelease(fFirst);
        fFirst = fLast = fEnd = nullptr;
    }

    std::uint8_t fAllocState = 0;
    T* fFirst = nullptr;
    T* fLast = nullptr;
    T* fEnd = nullptr;
};

// Ordered map (red-black tree): byte 0 comparator and allocator state, then the address of the
// head node, the address of the map's own end node, a byte telling whether equal keys are allowed
// (never here) and the number of elements. The head node's parent is the root, its left the
// smallest and its right the largest element; every missing child points at the end node.
template <class K, class V>
class tHostMap {
public:
    struct tNode {
        tNode* fLeft;
        tNode* fParent;
        tNode* fRight;
        K fKey;
        V fValue;
        std::uint8_t fColor;  // 0 red, 1 black
        std::uint8_t fIsEnd;  // 1 for the head and end nodes
    };

    tHostMap() { mMakeSentinels(); }
    tHostMap(const tHostMap& other) : tHostMap()
    {
        for (const tNode* n = other.mFirst(); n != other.fEnd; n = other.mNext(n)) {
            mAt(n->fKey) = n->fValue;
        }
    }
    tHostMap& operator=(const tHostMap& other)
    {
        if (this != &other) {
            tHostMap copy(other);
            mSwap(copy);
        }
        return *this;
    }
    ~tHostMap()
    {
        mClear();
        mFreeNode(fHead);
        mFreeNode(fEnd);
    }

    std::size_t size() const noexcept { return fSize; }
    bool empty() const noexcept { return fSize == 0; }

    // The value for key, added with a value-initialised V when the map lacks it.
    V& mAt(const K& key)
    {
        tNode* parent = fHead;
        tNode* n = mRoot();
        bool left = true;
        while (n != fEnd) {
            parent = n;
            if (key < n->fKey) {
                left = true;
                n = n->fLeft;
            } else if (n->fKey < key) {
                left = false;
                n = n->fRight;
            } else {
                return n->fValue;
            }
        }
        return mInsertAt(parent, left, key)->fValue;
    }
    V& operator[](const K& key) { return mAt(key); }

    const V* mFind(const K& key) const noexcept
    {
        const tNode* n = mRoot();
        while (n != fEnd) {
            if (key < n->fKey) {
                n = n->fLeft;
            } else if (n->fKey < key) {
                n = n->fRight;
            } else {
                return &n->fValue;
            }
        }
        return nullptr;
    }
    bool mContains(const K& key) const noexcept { return mFind(key) != nullptr; }

    // In-order walk: for (n = mFirst(); n != mEndNode(); n = mNext(n)).
    const tNode* mFirst() const noexcept { return fSize == 0 ? fEnd : fHead->fLeft; }
    const tNode* mEndNode() const noexcept { return fEnd; }
    const tNode* mNext(const tNode* n) const noexcept
    {
        if (n->fRight != fEnd) {
            n = n->fRight;
            while (n->fLeft != fEnd) {
                n = n->fLeft;
            }
            return n;
        }
        const tNode* p = n->fParent;
        while (p != fHead && n == p->fRight) {
            n = p;
            p = p->fParent;
        }
        return p == fHead ? fEnd : p;
    }

    void mClear() noexcept
    {
        mFreeSubtree(mRoot());
        fHead->fParent = fHead->fLeft = fHead->fRight = fEnd;
        fSize = 0;
    }

    void mSwap(tHostMap& other) noexcept
    {
        std::swap(fHead, other.fHead);
        std::swap(fEnd, other.fEnd);
        std::swap(fSize, other.fSize);
    }

private:
    tNode* mRoot() const noexcept { return fHead->fParent; }

    static tNode* mNewNode(const K& key)
    {
        tNode* n = static_cast<tNode*>(mAllocate(sizeof(tNode)));
        try {
            new (&n->fKey) K(key);
            try {
                new (&n->fValue) V();
            } catch (...) {
                n->fKey.~K();
                throw;
            }
        } catch (...) {
            mRelease(n);
            throw;
        }
        return n;
    }
    static void mFreeNode(tNode* n) noexcept
    {
        if (n) {
            if (!n->fIsEnd) {
                n->fValue.~V();
                n->fKey.~K();
            }
            mRelease(n);
        }
    }

    void mMakeSentinels()
    {
        // The sentinels hold no key or value; only their links, colour and end mark are used.
        fEnd = static_cast<tNode*>(mAllocate(sizeof(tNode)));
        try {
            fHead = static_cast<tNode*>(mAllocate(sizeof(tNode)));
        } catch (...) {
            mRelease(fEnd);
            throw;
        }
        for (tNode* s : {fHead, fEnd}) {
            s->fLeft = s->fParent = s->fRight = fEnd;
            s->fColor = 1;
            s->fIsEnd = 1;
        }
    }

    void mFreeSubtree(tNode* n) noexcept
    {
        while (n != fEnd) {
            mFreeSubtree(n->fRight);
            tNode* left = n->fLeft;
            mFreeNode(n);
            n = left;
        }
    }

    tNode* mInsertAt(tNode* parent, bool left, const K& key)
    {
        tNode* n = mNewNode(key);
        n->fLeft = n->fRight = fEnd;
        n->fParent = parent;
        n->fColor = 0;
        n->fIsEnd = 0;
        if (parent == fHead) {
            fHead->fParent = fHead->fLeft = fHead->fRight = n;
        } else if (left) {
            parent->fLeft = n;
            if (parent == fHead->fLeft) {
                fHead->fLeft = n;
            }
        } else {
            parent->fRight = n;
            if (parent == fHead->fRight) {
                fHead->fRight = n;
            }
        }
        ++fSize;
        mRebalance(n);
        return n;
    }

    void mRotateLeft(tNode* x) noexcept
    {
        tNode* y = x->fRight;
        x->fRight = y->fLeft;
        if (y->fLeft != fEnd) {
            y->fLeft->fParent = x;
        }
        y->fParent = x->fParent;
        if (x == mRoot()) {
            fHead->fParent = y;
        } else if (x == x->fParent->fLeft) {
            x->fParent->fLeft = y;
        } else {
            x->fParent->fRight = y;
        }
        y->fLeft = x;
        x->fParent = y;
    }

    void mRotateRight(tNode* x) noexcept
    {
        tNode* y = x->fLeft;
        x->fLeft = y->fRight;
        if (y->fRight != fEnd) {
            y->fRight->fParent = x;
        }
        y->fParent = x->fParent;
        if (x == mRoot()) {
            fHead->fParent = y;
        } else if (x == x->fParent->fRight) {
            x->fParent->fRight = y;
        } else {
            x->fParent->fLeft = y;
        }
        y->fRight = x;
        x->fParent = y;
    }

    void mRebalance(tNode* n) noexcept
    {
        while (n != mRoot() && n->fParent->fColor == 0) {
            tNode* p = n->fParent;
            tNode* g = p->fParent;
            if (p == g->fLeft) {
                tNode* uncle = g->fRight;
                if (uncle->fColor == 0) {
                    p->fColor = 1;
                    uncle->fColor = 1;
                    g->fColor = 0;
                    n = g;
                } else {
                    if (n == p->fRight) {
                        n = p;
                        mRotateLeft(n);
                        p = n->fParent;
                    }
                    p->fColor = 1;
                    g->fColor = 0;
                    mRotateRight(g);
                }
            } else {
                tNode* uncle = g->fLeft;
                if (uncle->fColor == 0) {
                    p->fColor = 1;
                    uncle->fColor = 1;
                    g->fColor = 0;
                    n = g;
                } else {
                    if (n == p->fLeft) {
                        n = p;
                        mRotateRight(n);
                        p = n->fParent;
                    }
                    p->fColor = 1;
                    g->fColor = 0;
                    mRotateLeft(g);
                }
            }
        }
        mRoot()->fColor = 1;
    }

    std::uint8_t fAllocState = 0;
    tNode* fHead = nullptr;
    tNode* fEnd = nullptr;
    std::uint8_t fMulti = 0;
    std::size_t fSize = 0;
};

// The records the host reads in place have these sizes in the 32-bit Windows build.
#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(tHostString) == 16, "host string object is 16 bytes");
static_assert(sizeof(tHostVector<int>) == 16, "host vector object is 16 bytes");
static_assert(sizeof(tHostMap<char, int>) == 20, "host ordered-map object is 20 bytes");
#endif

}  // namespace nHostLayout
