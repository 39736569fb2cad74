/* The public header compiles as C; a C caller can make and use a table. */
#include "tlm_kvr.h"

int kvrCallerInC(void) {
    kvr_context context = NULL;
    kvr_table table;
    int64_t value;
    if (kvr_create(&context) != KVR_OK)
        return -1;
    table = kvr_newTable(context);
    kvr_tableSetInt(table, "answer", 42);
    value = kvr_tableGetInt(table, "answer", 0);
    kvr_release(table);
    kvr_destroy(context);
    return (int)value;
}
