#include "foundation/batch/ShaderBatchMesh.h"

#include "engine/graphics/Material.h"

namespace BatchManager {

ShaderBatchMesh::BatchPropertyBlock* ShaderBatchMesh::GetBatchPropertyBlock(const Material& material) const {
    for (const auto& block : m_Blocks) {
        if (block->m_Material->mainTexture == material.mainTexture) return block.get();
    }
    return nullptr;
}

bool ShaderBatchMesh::CheckInsertMesh(const BatchObject& batchObject) const {
    if (&batchObject.Material->GetShader() != &m_Material->GetShader()) return false;
    const BatchPropertyBlock* block = GetBatchPropertyBlock(*batchObject.Material);
    return !block || block->CheckInsertMesh(block->m_Material.get(), batchObject.Geometry->vertices);
}

void ShaderBatchMesh::InsertBatchObject(const BatchObjectPtr& batchObject) {
    if (!GetBatchPropertyBlock(*batchObject->Material)) {
        const auto textured = std::make_shared<Material>(*m_Material);
        textured->mainTexture = batchObject->Material->mainTexture;
        m_Blocks.push_front(std::make_unique<BatchPropertyBlock>(m_BatchingCamera, textured, m_sortOrder));
    }
    GetBatchPropertyBlock(*batchObject->Material)->InsertBatchObject(batchObject);
}

bool ShaderBatchMesh::HasBatchObject(const BatchObject& batchObject) const {
    const BatchPropertyBlock* block = GetBatchPropertyBlock(*batchObject.Material);
    return block && block->m_BatchTree.Has(batchObject);
}

void ShaderBatchMesh::RemoveBatchObject(const BatchObject& batchObject) {
    if (BatchPropertyBlock* block = GetBatchPropertyBlock(*batchObject.Material)) block->RemoveBatchObject(batchObject);
}

void ShaderBatchMesh::CalculateBatch() {
    m_BatchedMesh->Clear();
    for (const auto& block : m_Blocks) {
        block->CalculateBatch();
        m_BatchedMesh->Append(*block->m_BatchedMesh);
    }
}

void ShaderBatchMesh::DrawBatch(int layer) const {
    for (const auto& block : m_Blocks) {
        block->DrawBatch(layer);
    }
}

} // namespace BatchManager
