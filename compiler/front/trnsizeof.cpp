// sizeof of a type name. Apart from the other operand actions: it needs the
// resolution of declaration specifiers.
#include "compiler/front/cerror.h"
#include "compiler/front/symtbl.h"
#include "compiler/front/trn.h"
#include "compiler/front/trndurn.h"
#include "compiler/front/trnexpr.h"

pcodell_t* trn_sizeof_type(typehl_t* chain, int32_t line, const char* file) {
  const type_t* type = trnResolveType(chain, line, file);
  // A structure not yet defined counts one byte, after the report.
  if (type && trnIsStructOrUnion(type) && !type->data.sue.tag->type) {
    post_error(1165, trnTagName(type));
    return trnSizeofConstant(1, line, file);
  }
  return trnSizeofConstant(type ? ll_sizeof_type(type) : 1, line, file);
}
