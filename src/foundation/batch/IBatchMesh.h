#pragma once

#include "foundation/batch/BatchObject.h"

namespace BatchManager {

/// Many batch objects, merged into one mesh.
class IBatchMesh {
public:
    virtual ~IBatchMesh() = default;

    /// Whether it can take the object.
    virtual bool CheckInsertMesh(const BatchObject& batchObject) const = 0;
    virtual void InsertBatchObject(const BatchObjectPtr& batchObject) = 0;
    virtual bool HasBatchObject(const BatchObject& batchObject) const = 0;
    virtual void RemoveBatchObject(const BatchObject& batchObject) = 0;
    /// Builds the mesh anew from the objects that it holds.
    virtual void CalculateBatch() = 0;
    /// Draws the mesh in this frame.
    virtual void DrawBatch(int layer) const = 0;
    virtual std::shared_ptr<Mesh> mesh() const = 0;
    virtual std::shared_ptr<Material> material() const = 0;
};

} // namespace BatchManager
