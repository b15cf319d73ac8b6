// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/windows/UiaTreeReader.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <objbase.h>
#include <oleauto.h>

#include <chrono>
#include <future>
#include <memory>
#include <optional>

namespace {

// The client calls and the structures they take, as UI Automation defines them.
using Node = void*;
struct Condition {
    int type; // 0: true for every element
};
struct CacheRequest {
    Condition* viewCondition;
    int scope; // 1: the element itself
    int* properties;
    // Zero properties are asked for here, so element() fetches the control type and name of each
    // node with calls of their own.
    int propertyCount;
    int* patterns;
    int patternCount;
    int elementMode; // 1: full
};
struct FindParams {
    int maxDepth;
    BOOL findFirst;
    BOOL excludeRoot;
    Condition* findCondition;
};
using NodeFromHandle = HRESULT(WINAPI*)(HWND window, Node* node);
using NodeRelease = BOOL(WINAPI*)(Node node);
using GetPropertyValue = HRESULT(WINAPI*)(Node node, int property, VARIANT* value);
using Find = HRESULT(WINAPI*)(Node node, FindParams* params, CacheRequest* request,
                              SAFEARRAY** found, SAFEARRAY** offsets, SAFEARRAY** treeStructures);
using NodeFromVariant = HRESULT(WINAPI*)(VARIANT* value, Node* node);

constexpr int controlTypeProperty = 30003;
constexpr int nameProperty = 30005;

// For an array of variants, SafeArrayDestroy also clears the elements, so references held in them
// go with the array.
struct SafeArrayDestroyer {
    void operator()(SAFEARRAY* array) const { SafeArrayDestroy(array); }
};
using SafeArrayPtr = std::unique_ptr<SAFEARRAY, SafeArrayDestroyer>;

// The calls, looked up by name; a read stops at the first that fails.
class Client {
public:
    // The library is borrowed and may be null; call() then reports the first function asked for as
    // missing.
    explicit Client(HMODULE library)
        : library_(library) {}

    std::optional<UiaFailure> failure;

    // Answers null when the library or the export is absent, having recorded that as a missing
    // call, so callers test the pointer before using it.
    template <typename Call> Call call(const char* name) {
        auto* found = library_ != nullptr ? GetProcAddress(library_, name) : nullptr;
        if (found == nullptr)
            fail(name, E_NOTIMPL, true);
        return reinterpret_cast<Call>(reinterpret_cast<void*>(found));
    }
    // Success codes other than S_OK, such as S_FALSE, pass too. E_NOTIMPL marks a function that is
    // exported but not implemented.
    bool check(const char* name, HRESULT result) {
        if (FAILED(result))
            fail(name, result, result == E_NOTIMPL);
        return SUCCEEDED(result);
    }

    Node nodeFromHandle(HWND window) {
        auto fromHandle = call<NodeFromHandle>("UiaNodeFromHandle");
        Node node = nullptr;
        if (fromHandle != nullptr)
            check("UiaNodeFromHandle", fromHandle(window, &node));
        return node;
    }
    void release(Node node) {
        if (auto nodeRelease = call<NodeRelease>("UiaNodeRelease"); nodeRelease != nullptr)
            nodeRelease(node);
    }

    // Reads the node, then its children with one level fewer: with levels 2, children are read
    // with 1 and grandchildren with 0, where the descent ends. After a failure the result is only
    // partial, and readHere() discards it.
    UiaElement element(Node node, int levels) {
        UiaElement read;
        VARIANT value;
        VariantInit(&value);
        if (property(node, controlTypeProperty, &value) && V_VT(&value) == VT_I4)
            read.controlType = V_I4(&value);
        // Frees what the variant holds and empties it, so that it can take the name next.
        VariantClear(&value);
        if (property(node, nameProperty, &value) && V_VT(&value) == VT_BSTR)
            read.name = QString::fromWCharArray(
                V_BSTR(&value), static_cast<qsizetype>(SysStringLen(V_BSTR(&value))));
        VariantClear(&value);
        if (levels > 0)
            for (Node child : children(node)) {
                // Once a call has failed, the remaining children are no longer read, but each is
                // still released below.
                if (!failure)
                    read.children.push_back(element(child, levels - 1));
                release(child);
            }
        return read;
    }

private:
    HMODULE library_;

    // Keeps the first failure; later ones are often only its consequences.
    void fail(const char* name, HRESULT result, bool missing) {
        if (!failure)
            failure = UiaFailure{QString::fromLatin1(name), result, missing};
    }

    bool property(Node node, int id, VARIANT* value) {
        auto get = call<GetPropertyValue>("UiaGetPropertyValue");
        return get != nullptr && check("UiaGetPropertyValue", get(node, id, value));
    }

    // The node's children, one level down, each the caller's to release.
    std::vector<Node> children(Node node) {
        auto find = call<Find>("UiaFind");
        auto fromVariant = call<NodeFromVariant>("UiaHUiaNodeFromVariant");
        if (find == nullptr || fromVariant == nullptr)
            return {};
        Condition everyElement{0};
        // Depth 1 without the root, and not stopping at the first match: exactly the direct
        // children.
        FindParams params{1, FALSE, TRUE, &everyElement};
        CacheRequest request{&everyElement, 1, nullptr, 0, nullptr, 0, 1};
        SAFEARRAY* found = nullptr;
        SAFEARRAY* offsets = nullptr;
        SAFEARRAY* structures = nullptr;
        const HRESULT result = find(node, &params, &request, &found, &offsets, &structures);
        // Owned before the result is checked, so that every return below frees all three arrays,
        // including the two that are not read.
        const SafeArrayPtr ownedFound(found), ownedOffsets(offsets), ownedStructures(structures);
        if (!check("UiaFind", result) || found == nullptr)
            return {};
        LONG first = 0;
        // With these starting bounds, 0 and -1, the loop runs zero times if the bounds can't be
        // read.
        LONG last = -1;
        SafeArrayGetLBound(found, 1, &first);
        SafeArrayGetUBound(found, 1, &last);
        std::vector<Node> nodes;
        for (LONG row = first; row <= last; ++row) {
            // The array has two dimensions, a row for each element found; column 0 holds the
            // element itself.
            LONG index[2] = {row, 0};
            VARIANT value;
            VariantInit(&value);
            Node child = nullptr;
            if (check("SafeArrayGetElement", SafeArrayGetElement(found, index, &value)) &&
                check("UiaHUiaNodeFromVariant", fromVariant(&value, &child)) && child != nullptr)
                nodes.push_back(child);
            // SafeArrayGetElement hands out a copy, which has to be cleared in every round,
            // whether or not it became a node.
            VariantClear(&value);
        }
        return nodes;
    }
};

} // namespace

// Searches depth first, a parent before its children. The pointer leads into this tree and is
// valid only while the tree lives unchanged.
const UiaElement* UiaElement::find(long type, const QString& wanted) const {
    if (controlType == type && name == wanted)
        return this;
    for (const UiaElement& child : children)
        if (const UiaElement* found = child.find(type, wanted))
            return found;
    return nullptr;
}

// Direct children only; an unnamed child gives an empty string, so positions match those in
// children.
QStringList UiaElement::childNames() const {
    QStringList names;
    for (const UiaElement& child : children)
        names.append(child.name);
    return names;
}

UiaTreeReader::UiaTreeReader()
    : library_(LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {}

UiaTreeReader::~UiaTreeReader() {
    if (library_ != nullptr)
        FreeLibrary(library_);
}

// A screen reader asks from another process; here another thread asks, while this one goes on
// serving the windows' requests as their thread does.
std::variant<UiaElement, UiaFailure> UiaTreeReader::read(HWND window, int levels) const {
    // The async policy matters: a deferred task would never become ready in the loop below. COM is
    // set up for this thread alone, and readHere() releases its nodes before CoUninitialize; the
    // tree it returns holds only plain values and strings.
    auto reading = std::async(std::launch::async, [this, window, levels] {
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        auto tree = readHere(window, levels);
        CoUninitialize();
        return tree;
    });
    const QDeadlineTimer deadline(std::chrono::minutes(2));
    while (reading.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        // Returning early is no way out, since the future's destructor would itself wait for the
        // thread to finish; hence the abort.
        if (deadline.hasExpired())
            qFatal("the UI Automation client has waited two minutes for an answer");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return reading.get();
}

std::variant<UiaElement, UiaFailure> UiaTreeReader::readHere(HWND window, int levels) const {
    Client client(library_);
    Node root = client.nodeFromHandle(window);
    // A null node can come with a success code and thus no recorded failure; S_FALSE then stands
    // in for the result.
    if (root == nullptr)
        return client.failure.value_or(
            UiaFailure{QStringLiteral("UiaNodeFromHandle"), S_FALSE, false});
    UiaElement tree = client.element(root, levels);
    // Released before the failure is looked at, so the root is let go on both paths and a missing
    // UiaNodeRelease is still reported.
    client.release(root);
    if (client.failure)
        return *client.failure;
    return tree;
}
