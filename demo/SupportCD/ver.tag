SupportCD 1.00
