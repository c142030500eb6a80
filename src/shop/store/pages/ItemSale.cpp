/*
 * Ties the sale cell's widgets and values to named schema fields, each called like its member; a
 * member added to the cell stays out of the schema until it gets a line here.
 */
#include "shop/store/pages/ItemSale.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"

namespace fm {

void ItemSale::Describe(Schema& schema) {
    schema.Field("num", &ItemSale::num);
    schema.Field("icon", &ItemSale::icon);
    schema.Field("price", &ItemSale::price);
    schema.Field("type", &ItemSale::type);
    schema.Field("buy", &ItemSale::buy);
    schema.Field("off", &ItemSale::off);
    schema.Field("saled", &ItemSale::saled);
    schema.Field("count", &ItemSale::count);
    schema.Field("index", &ItemSale::index);
    schema.Field("saleCoin", &ItemSale::saleCoin);
}

}  // namespace fm
