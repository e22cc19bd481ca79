/*
 * Groups objects by main texture under one shader and draws each group with its own copy of the
 * material. A linked list of blocks holds the groups, and a block is made when the first object
 * with its texture arrives. CalculateBatch fills the block meshes, which DrawBatch draws, and
 * joins them into the mesh that mesh() returns.
 */
#include "foundation/batch/ShaderBatchMesh.h"

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"

namespace BatchManager {

ShaderBatchMesh::BatchPropertyBlock::BatchPropertyBlock(Ref<Camera> batchingCamera, const Material& shared,
                                                        AssetPtr<Texture> mainTexture, bool sortOrder)
    : MainTexture(std::move(mainTexture)), BatchTree(std::move(batchingCamera), sortOrder),
      BlockMaterial(std::make_shared<Material>(shared)) {
    // Set on the copy, so the batch's shared material keeps its own texture. The member is read
    // because the parameter has been moved from.
    BlockMaterial->mainTexture = MainTexture;
}

// Walks the list from the newest block and compares textures. Lookup and removal depend on it too,
// so a material's main texture must stay the same while its objects are held.
ShaderBatchMesh::BatchPropertyBlock* ShaderBatchMesh::GetBatchPropertyBlock(const Material& material) const {
    for (BatchPropertyBlock* block = m_RootBlock.get(); block; block = block->Child.get()) {
        if (block->MainTexture == material.mainTexture) return block;
    }
    return nullptr;
}

bool ShaderBatchMesh::CheckInsertMesh(const BatchObject& batchObject) const {
    // Compared by address: the two materials must refer to the very same shader object.
    if (&batchObject.Material->GetShader() != &m_Material->GetShader()) return false;
    const BatchPropertyBlock* block = GetBatchPropertyBlock(*batchObject.Material);
    // The vertex limit counts for a single block, not for the whole batch.
    return !block || block->BatchTree.vertexCount() + batchObject.VertexCount() < BatchUtility::meshVertexLimit;
}

void ShaderBatchMesh::InsertBatchObject(const BatchObjectPtr& batchObject) {
    if (!GetBatchPropertyBlock(*batchObject->Material)) {
        auto block = std::make_unique<BatchPropertyBlock>(m_BatchingCamera, *m_Material,
                                                          batchObject->Material->mainTexture, m_sortOrder);
        // The old list has to move under the new block before the root is overwritten, or the
        // older blocks would be destroyed.
        block->Child = std::move(m_RootBlock);
        m_RootBlock = std::move(block);
    }
    GetBatchPropertyBlock(*batchObject->Material)->BatchTree.Insert(batchObject);
}

bool ShaderBatchMesh::HasBatchObject(const BatchObject& batchObject) const {
    const BatchPropertyBlock* block = GetBatchPropertyBlock(*batchObject.Material);
    return block && block->BatchTree.Has(batchObject);
}

void ShaderBatchMesh::RemoveBatchObject(const BatchObject& batchObject) {
    // An emptied block stays in the list and serves the next object with its texture.
    if (BatchPropertyBlock* block = GetBatchPropertyBlock(*batchObject.Material)) block->BatchTree.Remove(batchObject);
}

void ShaderBatchMesh::CalculateBatch() {
    m_BatchedMesh->Clear();
    for (BatchPropertyBlock* block = m_RootBlock.get(); block; block = block->Child.get()) {
        BatchMesh::PlaceObjects(block->BatchTree, *block->BatchedMesh);
        m_BatchedMesh->Append(*block->BatchedMesh);
    }
}

void ShaderBatchMesh::DrawBatch(int layer) const {
    for (const BatchPropertyBlock* block = m_RootBlock.get(); block; block = block->Child.get()) {
        // With the identity matrix, the vertices are drawn just where PlaceObjects put them.
        Graphics::DrawMesh(block->BatchedMesh, Mat4(1), block->BlockMaterial, layer);
    }
}

} // namespace BatchManager
