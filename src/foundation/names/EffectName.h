/*
 * Ties the effects that code asks for to the names of their assets; with
 * `PathUtil::GetEffectPrefabPath`, "FX_shouge" becomes "Prefabs/Effects/FX_shouge". Some texts
 * begin with "FX_" and others with "fx_", and the case is part of the name.
 */
#pragma once

namespace fm {

/// The particle effects, by their names in the effects folder and in the pool.
struct EffectName {
    static constexpr const char* wateringParticle = "FX_jiaoshui";
    static constexpr const char* weedingParticle = "FX_chucao";
    static constexpr const char* mowingParticle = "FX_shouge";
    static constexpr const char* feedingParticle = "FX_weishi";
    static constexpr const char* paiziEffect = "FX_paizi";
    static constexpr const char* piaoqianEffect = "fx_piaoquab";
    static constexpr const char* bianshenEffect = "fx_youxi_jieshu_01";
    static constexpr const char* flyCoinEffect = "fx_feihuobi_01";
    // Spelled out because it does not follow from `flyCoinEffect`: the two gem effects share a
    // stem, the two coin effects do not.
    static constexpr const char* flyCoinCritEffect = "fx_feijinbi_baoji";
    static constexpr const char* flyGemEffect = "fx_feizuanshi_01";
    static constexpr const char* flyGemCritEffect = "fx_feizuanshi_baoji";
    static constexpr const char* buildDustEffect = "fx_xiujian_nongchang";
    static constexpr const char* buildFireworkEffect = "fx_lihua";
    static constexpr const char* fx_goumai_jiasu = "fx_goumai_jiasu";
};

}  // namespace fm
