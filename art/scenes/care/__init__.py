"""Pet care: tidying in the garden, the bath, and the towel."""
