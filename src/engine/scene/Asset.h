#pragma once

#include <memory>
#include <utility>

#include "engine/scene/Object.h"

namespace Engine {

/// An object that lies in no scene and is shared by all who refer to it: a texture, a clip, a settings record.
/// A packaged one comes from Resources and lasts as long as the application; Create makes one at run time.
class Asset : public Object {
public:
    /// Empty for an asset made at run time or written inside another file.
    const std::string& ResourcePath() const { return m_ResourcePath; }
    bool IsPackaged() const { return m_IsPackaged; }

    /// Asked by Resources::UnloadUnusedAssets: drop whatever can be read again when it is next needed.
    virtual void ReleaseUnusedMemory() {}

protected:
    /// Once the asset is made and its fields are set.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Lifetimes;
    friend class ResourceStore;

    std::string m_ResourcePath;
    bool m_IsPackaged = false;
};

namespace Detail {
/// Hands a new asset to the application, which keeps it until it is destroyed, and enables it.
void AdoptAsset(std::unique_ptr<Asset> asset);
Ref<Asset> CloneAsset(const Asset& original);
}  // namespace Detail

/// The reference that a run-time asset's owner holds: the asset is destroyed when it goes or is given another.
template <class T>
class Owned : public Ref<T> {
public:
    Owned() = default;
    explicit Owned(Ref<T> asset) : Ref<T>(asset), m_Object(asset) {}
    Owned(Owned&& other) noexcept { Swap(other); }
    Owned& operator=(Owned other) noexcept {
        Swap(other);
        return *this;
    }
    ~Owned() { DestroyImmediate(m_Object); }

    void Reset() { *this = Owned(); }
    /// Gives up ownership: the asset then lasts until somebody calls Destroy on it.
    Ref<T> Release() {
        m_Object = nullptr;
        return std::exchange<Ref<T>>(*this, nullptr);
    }

private:
    void Swap(Owned& other) {
        std::swap<Ref<T>>(*this, other);
        std::swap(m_Object, other.m_Object);
    }

    Ref<Object> m_Object;  // the same target, so that T may be incomplete where this is destroyed
};

template <class T, class... Args>
Owned<T> Create(Args&&... args) {
    T* asset = new T(std::forward<Args>(args)...);
    Owned<T> owned(asset);
    Detail::AdoptAsset(std::unique_ptr<Asset>(asset));
    return owned;
}

/// A new asset of the original's class, with its described fields.
template <class T>
Owned<T> Clone(const Ref<T>& original) {
    return Owned<T>(Detail::CloneAsset(*original).template As<T>());
}

}  // namespace Engine
